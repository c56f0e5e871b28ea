/*
 * Draws a fighter's health as a bar and as figures. The two are refreshed by separate calls, so
 * that the bar can move at the blow and the figures follow later.
 */
#include "minigames/battle/HealthGauge.h"

#include <algorithm>

#include "widgets/Labels.h"

namespace {

constexpr DigitFont kHealthDigits{"explore_num_1.png", {16, 24}};
constexpr int kFiguresZ = 1;

}  // namespace

HealthGauge::HealthGauge(const std::string& barFrame, float gap)
    : bar(add(ProgressBar::named(barFrame))),
      health(add(digits(0, kHealthDigits, kRight), {-gap, 0}, kFiguresZ)),
      maxHealth(add(digits(0, kHealthDigits, kLeft), {gap, 0}, kFiguresZ)) {
    add(plainLabel("/", 26), kFiguresZ);
}

void HealthGauge::showBar(const Fighter& fighter) {
    bar->setPercent(static_cast<float>(fighter.healthPercent()));
}

void HealthGauge::showFigures(const Fighter& fighter) {
    // Health may be below 0 after the last blow, but is written as 0.
    health->setNumber(std::max(0, fighter.health));
    maxHealth->setNumber(fighter.maxHealth);
}

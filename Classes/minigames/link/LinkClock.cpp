/*
 * Counts down the board's seconds, keeps a combo chain alive while pairs follow within the window,
 * and turns what is left into pay.
 */
#include "minigames/link/LinkClock.h"

namespace {

constexpr int kBasePay = 100;
constexpr int kPayPerSecond = 10;
constexpr int kPayPerCombo = 10;

}  // namespace

void LinkClock::tick() {
    --timeLeft;
    // With a window of 3, the third tick after a clear ends the chain.
    if (comboTimer > 1) {
        --comboTimer;
        return;
    }
    comboTimer = 0;
    comboNum = 0;
    comboArmed = false;
}

bool LinkClock::countClear() {
    const bool isCombo = comboArmed && comboTimer != 0;
    if (isCombo) ++comboNum;
    comboArmed = true;
    comboTimer = comboWindow;
    return isCombo;
}

float LinkClock::percentLeft() const {
    return timeLimit > 0 ? 100.0f * static_cast<float>(timeLeft) / static_cast<float>(timeLimit) : 0;
}

int LinkClock::reward() const {
    // With 20 seconds left and 3 combos: 100 + 200 + 30 = 330.
    return kBasePay + kPayPerSecond * timeLeft + kPayPerCombo * comboNum;
}

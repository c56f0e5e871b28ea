/*
 * Picks the button picture by whether the activity is locked for the player, then puts a coin and
 * the amount on an open one.
 */
#include "month/ClassSprite.h"

#include "core/Digits.h"
#include "month/WeekRules.h"

namespace {

constexpr DigitFont kPriceDigits{"plan_num_coin1.png", {24, 32}};
constexpr DigitFont kPayDigits{"plan_num_coin2.png", {24, 32}};

}  // namespace

ClassSprite::ClassSprite(int activity, int money) {
    const bool locked = isLocked(activity, *player);
    setFrame(fmt::format("button_class_{}{}.png", activity, locked ? 'b' : 'a'));
    if (!locked && money != 0) initClassSprite(money);
}

void ClassSprite::initClassSprite(int money) {
    add(Sprite::fromFrame("img_gold.png"), {8, 120});
    // Pay such as 50 uses one digit picture, a price such as -50 the other.
    add(digits(money, money > 0 ? kPayDigits : kPriceDigits, kLeft), {24, 120});
}

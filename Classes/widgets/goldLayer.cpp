/*
 * Builds the calendar and the purse, brings them in, and then checks the player's coins on every
 * frame. The purse's number follows player->gold by that check alone, so other code may change the
 * coins without telling the bar. In init both buttons must exist before placeButtons, which uses
 * them.
 */
#include "widgets/goldLayer.h"

#include <algorithm>

#include "core/Digits.h"
#include "core/Screens.h"
#include "widgets/Buttons.h"

namespace {

constexpr int kBarY = 916;
constexpr int kCalendarX = 136;
constexpr int kPurseX = 480;
constexpr int kLonePurseX = 160;
constexpr float kSlideSeconds = 0.5f;
constexpr float kFadeSeconds = 0.4f;
constexpr Size kMonthCell{96, 56};
constexpr DigitFont kYearDigits{"main_num_day.png", {32, 40}};

Point onBar(int x) {
    return KaPoint::spIOS1(x, kBarY);
}

// Half a window to the left of its place: with the centre at x = 320, 136 becomes -184. The purse
// goes as far to the right, from 480 to 800.
Point calendarAway() {
    return onBar(kCalendarX - static_cast<int>(windowCentre().x));
}

Point purseAway() {
    return onBar(kPurseX + static_cast<int>(windowCentre().x));
}

}  // namespace

Ref<goldLayer> goldLayer::createWithAnimationAndVisible(bool animated, bool calendarVisible) {
    return make<goldLayer>(animated, calendarVisible);
}

bool goldLayer::init() {
    Menu* menu = add(make<Menu>());
    calendarButton = menu->add(makeCalendar());
    goldButton = menu->add(button("img_main_money.png", [this] { functionGold(); }));
    goldDigits = goldButton->add(digits(player->gold, Digits::Gold, kRight), {288, 36});
    goldDigits->setTintedByParent(true);
    placeButtons();
    everyFrame([this] { updateGold(); });
    return true;
}

Ref<MenuItem> goldLayer::makeCalendar() const {
    auto calendar = button("action_day.png");
    // Keeps the cell within the twelve on the sheet: month 3 is cut at x = 192, and a month of 0
    // is drawn as the first.
    const int month = std::clamp(player->months, 1, kMonthsPerYear);
    const Rect cell({kMonthCell.width * (month - 1), 0}, kMonthCell);
    calendar->add(Sprite::fromFile("main_num_year.png", cell), {72, 36});
    calendar->add(digits(player->years, kYearDigits), KaPoint::spIOS2(130, 36));
    return calendar;
}

void goldLayer::placeButtons() {
    // Without the calendar the purse takes the place at the left and fades in, whatever animated
    // says.
    if (!calendarVisible) {
        calendarButton->setVisible(false);
        goldButton->setPosition(onBar(kLonePurseX));
        goldButton->setOpacity(0);
        goldButton->run(fadeIn(kFadeSeconds));
    } else if (animated) {
        goldButton->setPosition(purseAway());
        goldButton->run(moveTo(kSlideSeconds, onBar(kPurseX)));
        calendarButton->setPosition(calendarAway());
        calendarButton->run(moveTo(kSlideSeconds, onBar(kCalendarX)));
    } else {
        goldButton->setPosition(onBar(kPurseX));
        calendarButton->setPosition(onBar(kCalendarX));
    }
}

void goldLayer::moveOut() {
    goldButton->run(moveTo(kSlideSeconds, purseAway()));
    calendarButton->run(moveTo(kSlideSeconds, calendarAway()));
}

void goldLayer::clothesMoveOut() {
    goldButton->run(fadeOut(kFadeSeconds));
}

void goldLayer::updateGold() {
    const int bounded = std::clamp(player->gold, 0, kMostGold);
    // Stores and saves only when the coins were out of bounds, not on every frame: -20 becomes 0,
    // and 1,000,000,005 becomes 999,999,999.
    if (bounded != player->gold) {
        player->gold = bounded;
        // The month's coins reach the save file with the rest of the month, at its end.
        if (!gameManager->monthUnderWay()) player->saveProfile();
    }
    // Comparing with the number on show spares setting the label again while nothing changes.
    if (toInt(goldDigits->text()) != bounded) goldDigits->setNumber(bounded);
}

void goldLayer::functionGold() {
    if (gameManager->monthUnderWay()) return;  // Only its end leads out of a month.
    Screens::openShop(StoreTab::Coins);
}

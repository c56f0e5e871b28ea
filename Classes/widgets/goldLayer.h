#pragma once

#include "core/girlsObject.h"

/// The top bar: the calendar, and the purse, which leads to the shop except while a month is played out. It
/// also keeps the coins within bounds.
class goldLayer : public Layer, public girlsObject {
public:
    static constexpr int kMostGold = 999'999'999;

    goldLayer(bool animated, bool calendarVisible) : animated(animated), calendarVisible(calendarVisible) {}

    static Ref<goldLayer> createWithAnimationAndVisible(bool animated, bool calendarVisible);

    bool init() override;

    /// Slides the calendar and the purse out of sight.
    void moveOut();
    /// Fades the purse out.
    void clothesMoveOut();

private:
    Ref<MenuItem> makeCalendar() const;
    void placeButtons();
    void updateGold();
    /// Opens the shop.
    void functionGold();

    MenuItem* calendarButton = nullptr;
    MenuItem* goldButton = nullptr;
    DigitLabel* goldDigits = nullptr;
    bool animated;
    bool calendarVisible;
};

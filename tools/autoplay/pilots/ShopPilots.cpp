// The shop and the login window. The hub's pilot closes the missions, and the opening's takes the boy's
// offer.

#include "driver/Flight.h"

namespace {

/// Longer than the board takes to stamp the day and pay.
constexpr float kStampSeconds = 0.5f;

void flyLoginWindow(Driver& driver, Flight&) {
    driver.wait(kStampSeconds);
    if (!driver.tryTap("bg_pop_1.png")) driver.tryTap("button_close.png");
}

const Pilot shop("MainStore", Pilot::tapping({"button_close.png"}));
const Pilot loginWindow("TestLayer", flyLoginWindow);

}  // namespace

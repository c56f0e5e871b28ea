/*
 * Opens a shelf of the wardrobe from the hub and taps single items on it. openShelf has to come
 * first, because itemButton searches only the nodes that exist at that moment and throws if the
 * item is not among them. tapItem then drags the shelf until a finger could reach the button. The
 * pilot in this file taps the buttons that lead out of the wardrobe.
 */
#include "pilots/WardrobePilot.h"

#include <algorithm>

#include "core/GameManager.h"
#include "driver/Flight.h"

namespace {

constexpr float kSettleSeconds = 1;
/// A drag this far from the window's middle stays on the shelf.
constexpr float kLongestDrag = 260;

const Pilot wardrobe("clothesLayer",
                     Pilot::tapping({"button_gotit.png", "btn_cancel_s.png", "btn_back.png"}));

}  // namespace

void openShelf(Driver& driver, int category) {
    constexpr int kShelfPictures[] = {23, 24, 25, 26, 27};
    driver.waitForScreen("MainLayer");
    driver.wait(kSettleSeconds);
    driver.skipEvents();
    driver.wait(kSettleSeconds);
    driver.tryTap("button_main_wardrobe1.png");
    // The category must be Clothes or one of the four after it, as it indexes the array: Clothes
    // gives 23 and so button_main_231.png.
    driver.tap(fmt::format("button_main_{}1.png", kShelfPictures[category - WardrobeCategory::Clothes]));
    driver.waitForScreen("clothesLayer");
    driver.wait(kSettleSeconds);
}

clothMenuItem& itemButton(int item) {
    const auto buttons = findAll<clothMenuItem>();
    const auto button = std::ranges::find(buttons, item, &clothMenuItem::getID);
    if (button == buttons.end()) throw Stuck(fmt::format("item {} is not on the shelf", item));
    return **button;
}

void tapItem(Driver& driver, int item) {
    clothMenuItem& button = itemButton(item);
    const auto isReachable = [&] { return std::ranges::count(reachableButtons(), &button) > 0; };
    driver.waitUntil(
        [&] {
            if (isReachable()) return true;
            const Point place = button.toWorld(button.middle());
            const Point grip{place.x, windowCentre().y};
            // Drags in the item's own column, from mid-height, by what the item lacks to the
            // middle. With the middle at 480 and the item at 900, the first drag is -420 cut to
            // -260, and the next check drags the remaining -160.
            driver.drag(grip, grip + Point{0, std::clamp(grip.y - place.y, -kLongestDrag, kLongestDrag)},
                        kSettleSeconds);
            driver.wait(kSettleSeconds);
            return false;
        },
        fmt::format("item {}", item));
    driver.tap(button);
}

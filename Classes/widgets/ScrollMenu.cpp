#include "widgets/ScrollMenu.h"

namespace {

/// A finger that lifts this far from where it came down was dragging.
constexpr float kDragDistance = 20;

}  // namespace

ScrollMenu::ScrollMenu(int priority) : Menu(priority) {
    setSwallowsTouches(false);
}

void ScrollMenu::onTouchEnded(const Touch& touch) {
    if (distance(touch.start, touch.location) < kDragDistance) {
        Menu::onTouchEnded(touch);
    } else {
        Menu::onTouchCancelled(touch);
    }
}

/*
 * Shows one of two faces by state; a disabled item keeps its face, though `MenuItem::activate` is
 * still called.
 */
#include "engine/ui/ToggleItem.h"

namespace engine {

ToggleItem::ToggleItem(Ref<Node> first, Ref<Node> second, Callback callback)
    : MenuItem(first, std::move(callback)), faces_{std::move(first), std::move(second)} {}

void ToggleItem::setState(int state) {
    // Any state but 0 counts as 1, which keeps the index within `faces_`.
    state_ = state == 0 ? 0 : 1;
    setNormalPicture(faces_[state_]);
}

void ToggleItem::activate() {
    if (isEnabled()) setState(1 - state_);
    MenuItem::activate();
}

}  // namespace engine

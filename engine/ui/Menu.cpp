/*
 * Turns a touch into the selection and activation of one item. The touch handlers share
 * selectedItem, a weak reference that moves with the finger and may be null between items.
 */
#include "engine/ui/Menu.h"

namespace engine {

Menu::Menu(int priority) {
    setTintsChildren(true);
    enableTouch(priority);
}

MenuItem* Menu::itemAt(Point world) const {
    if (isClippedAt(world)) return nullptr;
    // Backwards, because later children lie on top.
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->isVisible() && item->isEnabled() && item->contains(world)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(const Touch& touch) {
    if (!enabled_ || !isShown()) return false;
    selectedItem = itemAt(touch.location);
    // A touch that misses the items is left for others to take.
    if (!selectedItem) return false;
    selectedItem->selected();
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    MenuItem* item = itemAt(touch.location);
    if (item == selectedItem) return;
    if (selectedItem) selectedItem->unselected();
    selectedItem = item;
    if (item) item->selected();
}

void Menu::onTouchEnded(const Touch&) {
    // Holds the item through its callback, which may remove it from the menu.
    const Ref<MenuItem> item = selectedItem.get();
    if (!item) return;
    // The item is unselected before its callback runs.
    item->unselected();
    // The item may have been removed or hidden, or the menu switched off, while the finger was down.
    if (enabled_ && item->parent() == this && item->isShown()) item->activate();
}

void Menu::onTouchCancelled(const Touch&) {
    if (selectedItem) selectedItem->unselected();
}

}  // namespace engine

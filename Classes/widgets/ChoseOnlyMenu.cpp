/*
 * Keeps one chosen item across touches: a touch down moves the choice and the looks, and lifting
 * the finger activates the chosen item.
 */
#include "widgets/ChoseOnlyMenu.h"

Ref<ChoseOnlyMenu> ChoseOnlyMenu::createWithArray(const std::vector<Ref<MenuItem>>& items) {
    auto menu = make<ChoseOnlyMenu>();
    for (const Ref<MenuItem>& item : items) menu->add(item);
    return menu;
}

void ChoseOnlyMenu::becameBack() {
    if (selectedItem) selectedItem->unselected();
    selectedItem = nullptr;
}

bool ChoseOnlyMenu::onTouchBegan(const Touch& touch) {
    if (!isEnabled() || !isShown()) return false;
    MenuItem* touched = itemAt(touch.location);
    // A touch between the items keeps the earlier choice, which is shown as selected again, but
    // the touch is not claimed.
    if (touched) selectedItem = touched;
    unselectAllBut(selectedItem);
    if (selectedItem) selectedItem->selected();
    return touched != nullptr;
}

void ChoseOnlyMenu::onTouchEnded(const Touch&) {
    if (const Ref<MenuItem> item = nowItem()) item->activate();
}

void ChoseOnlyMenu::unselectAllBut(const MenuItem* kept) {
    for (const Ref<Node>& child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && item != kept && item->isSelected()) item->unselected();
    }
}

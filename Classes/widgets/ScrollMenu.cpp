#include "widgets/ScrollMenu.h"

ScrollMenu::ScrollMenu(int priority) : Menu(priority) {
    setSwallowsTouches(false);
}

void ScrollMenu::onTouchMoved(const Touch& touch) {
    touch.dragged ? letGo(touch) : Menu::onTouchMoved(touch);
}

void ScrollMenu::onTouchEnded(const Touch& touch) {
    touch.dragged ? letGo(touch) : Menu::onTouchEnded(touch);
}

// Forgetting the button keeps it from being pressed again when the finger comes back over it.
void ScrollMenu::letGo(const Touch& touch) {
    Menu::onTouchCancelled(touch);
    selectedItem = nullptr;
}

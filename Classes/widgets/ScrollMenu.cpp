#include "widgets/ScrollMenu.h"

ScrollMenu::ScrollMenu(int priority) : Menu(priority) {
    setSwallowsTouches(false);
}

void ScrollMenu::onTouchMoved(const Touch& touch) {
    isDrag(touch) ? letGo(touch) : Menu::onTouchMoved(touch);
}

void ScrollMenu::onTouchEnded(const Touch& touch) {
    isDrag(touch) ? letGo(touch) : Menu::onTouchEnded(touch);
}

const ScrollView* ScrollMenu::enclosingView() const {
    for (const Node* node = parent(); node; node = node->parent()) {
        if (const auto* view = dynamic_cast<const ScrollView*>(node)) return view;
    }
    return nullptr;
}

// A menu outside any view counts a move any way.
bool ScrollMenu::isDrag(const Touch& touch) const {
    const ScrollView* view = enclosingView();
    return touch.isDragAlong(view ? view->direction() : ScrollDirection::Both);
}

// Forgetting the button keeps it from being pressed again when the finger comes back over it.
void ScrollMenu::letGo(const Touch& touch) {
    Menu::onTouchCancelled(touch);
    selectedItem = nullptr;
}

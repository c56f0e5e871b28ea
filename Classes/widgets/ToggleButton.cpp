/*
 * Adds the standard button's press animation to what the toggle does when pressed and released.
 */
#include "widgets/ToggleButton.h"

#include "widgets/MenuItemSpriteScale.h"

void ToggleButton::selected() {
    ToggleItem::selected();
    MenuItemSpriteScale::animatePress(*this, true);
}

void ToggleButton::unselected() {
    ToggleItem::unselected();
    MenuItemSpriteScale::animatePress(*this, false);
}

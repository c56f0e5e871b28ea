/*
 * Puts a short scaling on top of the usual selected and unselected looks, and lends it to other
 * items through animatePress.
 */
#include "widgets/MenuItemSpriteScale.h"

namespace {

constexpr int kPressActionTag = 999;
constexpr float kPressSeconds = 0.05f;
constexpr float kNormalScale = 1;

}  // namespace

Ref<MenuItemSpriteScale> MenuItemSpriteScale::itemFromNormalSprite(Ref<Node> normal, Ref<Node> selected,
                                                                   Callback callback) {
    return make<MenuItemSpriteScale>(std::move(normal), std::move(selected), std::move(callback));
}

void MenuItemSpriteScale::animatePress(MenuItem& item, bool pressed, float pressedScale) {
    // Press and release share one tag, so a quick release stops the growing before it starts to
    // shrink and the two never pull against each other.
    item.stopAction(kPressActionTag);
    item.run(scaleTo(kPressSeconds, pressed ? pressedScale : kNormalScale), kPressActionTag);
}

void MenuItemSpriteScale::selected() {
    if (!isEnabled()) return;
    MenuItem::selected();
    if (canScale) animatePress(*this, true);
}

void MenuItemSpriteScale::unselected() {
    if (!isEnabled()) return;
    MenuItem::unselected();
    if (canScale) animatePress(*this, false);
}

/*
 * Tests tapsAllowed at the moment of firing, not at the press, so a row's button still reacts to
 * the finger while taps are off, but its callback does not run.
 */
#include "widgets/MenuItemSpriteScaleScroll.h"

#include "core/GameManager.h"

Ref<MenuItemSpriteScaleScroll> MenuItemSpriteScaleScroll::itemFromNormalSprite(Ref<Node> normal,
                                                                               Ref<Node> selected,
                                                                               Callback callback) {
    return make<MenuItemSpriteScaleScroll>(std::move(normal), std::move(selected), std::move(callback));
}

void MenuItemSpriteScaleScroll::activate() {
    if (GameManager::shareGameManager()->tapsAllowed) MenuItem::activate();
}

#pragma once

#include "widgets/MenuItemSpriteScale.h"

/// The button of a scrolling list's rows. It fires only while the game manager allows taps.
class MenuItemSpriteScaleScroll : public MenuItemSpriteScale {
public:
    using MenuItemSpriteScale::MenuItemSpriteScale;

    static Ref<MenuItemSpriteScaleScroll> itemFromNormalSprite(Ref<Node> normal, Ref<Node> selected,
                                                               Callback callback = {});

    /// Whether it grows while pressed; true at first.
    void setCanScale(bool grows) { canScale = grows; }

    void activate() override;
};

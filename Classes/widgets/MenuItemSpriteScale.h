#pragma once

#include "core/Prelude.h"

/// The standard button, which grows while it is pressed. `button` in Buttons.h makes one from a picture's
/// name.
class MenuItemSpriteScale : public MenuItem {
public:
    static constexpr float kPressedScale = 1.125f;

    using MenuItem::MenuItem;

    /// `selected` may be null.
    static Ref<MenuItemSpriteScale> itemFromNormalSprite(Ref<Node> normal, Ref<Node> selected,
                                                         Callback callback = {});

    /// Grows any item to the pressed size, or lets it shrink back.
    static void animatePress(MenuItem& item, bool pressed, float pressedScale = kPressedScale);

    void selected() override;
    void unselected() override;

protected:
    bool canScale = true;
};

/*
 * Turns picture names into menu items and puts items on a node. The makers only build an item,
 * which belongs to no parent until addButton or addListButton wraps it in a new menu. That menu is
 * returned so that the caller can reach it later.
 */
#include "widgets/Buttons.h"

Ref<MenuItemSpriteScale> button(const std::string& picture, MenuItem::Callback callback) {
    // No pressed picture is given, so growing is what shows the press.
    return MenuItemSpriteScale::itemFromNormalSprite(Sprite::named(picture), nullptr, std::move(callback));
}

Ref<MenuItemSpriteScale> button(const std::string& picture, const std::string& pressed,
                                MenuItem::Callback callback) {
    return MenuItemSpriteScale::itemFromNormalSprite(Sprite::named(picture), Sprite::named(pressed),
                                                     std::move(callback));
}

Ref<MenuItem> plainButton(const std::string& picture, MenuItem::Callback callback) {
    return make<MenuItem>(Sprite::named(picture), std::move(callback));
}

Ref<MenuItem> plainButton(const std::string& picture, const std::string& pressed,
                          MenuItem::Callback callback) {
    return make<MenuItem>(Sprite::named(picture), Sprite::named(pressed), std::move(callback));
}

Ref<MenuItem> invisibleButton(Size size, MenuItem::Callback callback) {
    // The blank picture is cut to a rectangle of the wanted size, which gives the item an area to
    // touch.
    return make<MenuItem>(Sprite::fromFile("blank.png", {{}, size}), std::move(callback));
}

Ref<MenuItemSpriteScaleScroll> listButton(const std::string& picture, MenuItem::Callback callback) {
    return MenuItemSpriteScaleScroll::itemFromNormalSprite(Sprite::named(picture), nullptr,
                                                           std::move(callback));
}

Ref<ToggleButton> toggleButton(const std::string& first, const std::string& second,
                               MenuItem::Callback callback) {
    return make<ToggleButton>(Sprite::named(first), Sprite::named(second), std::move(callback));
}

Menu* addButton(Node& parent, const Ref<MenuItem>& item, Point position, int z, int priority) {
    Menu* menu = parent.add(make<Menu>(priority), z);
    // The menu itself is not moved, so the position counts in the parent's own coordinates.
    menu->add(item, position);
    return menu;
}

ScrollMenu* addListButton(Node& row, const Ref<MenuItem>& item, Point position, int z) {
    ScrollMenu* menu = row.add(make<ScrollMenu>(), z);
    menu->add(item, position);
    return menu;
}

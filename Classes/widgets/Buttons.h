#pragma once

#include <string>

#include "widgets/MenuItemSpriteScale.h"
#include "widgets/MenuItemSpriteScaleScroll.h"
#include "widgets/ScrollMenu.h"
#include "widgets/ToggleButton.h"

// Buttons from the names of their pictures; a name is a frame of a loaded sheet, or else a file.

/// The standard button.
Ref<MenuItemSpriteScale> button(const std::string& picture, MenuItem::Callback callback = {});
Ref<MenuItemSpriteScale> button(const std::string& picture, const std::string& pressed,
                                MenuItem::Callback callback = {});

/// A button that does not grow while pressed.
Ref<MenuItem> plainButton(const std::string& picture, MenuItem::Callback callback = {});
Ref<MenuItem> plainButton(const std::string& picture, const std::string& pressed,
                          MenuItem::Callback callback = {});

/// A button that cannot be seen.
Ref<MenuItem> invisibleButton(Size size, MenuItem::Callback callback = {});

/// A button for a row of a scrolling list.
Ref<MenuItemSpriteScaleScroll> listButton(const std::string& picture, MenuItem::Callback callback = {});

Ref<ToggleButton> toggleButton(const std::string& first, const std::string& second,
                               MenuItem::Callback callback);

/// Puts a button on `parent` in a menu of its own, which lies at the parent's origin, and returns the menu.
Menu* addButton(Node& parent, const Ref<MenuItem>& item, Point position, int z = 0,
                int priority = kMenuPriority);

/// The same for a row of a scrolling list.
ScrollMenu* addListButton(Node& row, const Ref<MenuItem>& item, Point position, int z = 0);

/*
 * Draws one wardrobe button and swaps its decorations as the item's state changes. The badge, the
 * padlock and the worn mark are children with tags, by which they are found again and removed. The
 * item, kind and lock are plain values set from outside; changing them does not redraw anything.
 */
#include "wardrobe/clothMenuItem.h"

#include "widgets/Labels.h"
#include "widgets/MenuItemSpriteScale.h"

namespace {

enum Tag { kWornMark = 100, kBadge, kPadlock };

constexpr char kPlainFrame[] = "object_btn_30.png";
constexpr char kWornFrame[] = "object_btn_31.png";
constexpr Point kBadgePosition{86, 28};
constexpr int kBadgeZ = 3;
constexpr int kMarkZ = 100;
constexpr float kPressedScale = 1.25f;

}  // namespace

clothMenuItem::clothMenuItem(std::string kind, int item, Callback callback)
    : MenuItem(Sprite::fromFrame(kPlainFrame), std::move(callback)), kind(std::move(kind)), item(item) {}

Ref<clothMenuItem> clothMenuItem::itemFromNormalSprite(std::string kind, int item, Callback callback) {
    return make<clothMenuItem>(std::move(kind), item, std::move(callback));
}

void clothMenuItem::addGoldORString(int coins, const std::string& name) {
    // The old badge goes first, so that a second call replaces it instead of stacking another on
    // top.
    removeChild(kBadge);
    Sprite* badge =
        add(Sprite::fromFrame(locked ? "object_btn_2.png" : "object_btn_1.png"), kBadgePosition, kBadgeZ);
    badge->setTag(kBadge);
    if (locked) {
        badge->add(boldLabel(name, 22, Colour::white, badge->size(), Align::Centre, VerticalAlign::Centre),
                   badge->middle());
    } else {
        badge->add(digits(coins, Digits::Count), {90, 20});
    }
}

void clothMenuItem::addNameAndUnlock() {
    // Takes the same place and depth as the badge, so a button should show one or the other.
    add(Sprite::fromFile("object_btn_3.png"), kBadgePosition, kBadgeZ)->setTag(kPadlock);
}

void clothMenuItem::removeLock() {
    removeChild(kPadlock);
}

void clothMenuItem::addArrow() {
    // std::exchange returns the former value, so a button that is already marked leaves here and
    // never gets a second mark.
    if (std::exchange(arrow, true)) return;
    setNormalPicture(Sprite::fromFrame(kWornFrame));
    add(Sprite::fromFrame("object_btn_mark.png"), {144, 24}, kMarkZ)->setTag(kWornMark);
}

void clothMenuItem::deletArrow() {
    arrow = false;
    setNormalPicture(Sprite::fromFrame(kPlainFrame));
    removeChild(kWornMark);
}

void clothMenuItem::selected() {
    // A disabled button neither lights nor grows under the finger.
    if (!isEnabled()) return;
    MenuItem::selected();
    MenuItemSpriteScale::animatePress(*this, true, kPressedScale);
}

void clothMenuItem::unselected() {
    if (!isEnabled()) return;
    MenuItem::unselected();
    MenuItemSpriteScale::animatePress(*this, false);
}

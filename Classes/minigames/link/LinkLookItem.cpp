/*
 * Shows one tile as a button, with a sprite chosen by its kind, and animates its selection and
 * removal.
 */
#include "minigames/link/LinkLookItem.h"

namespace {

// Both resizes run under this tag, so stopResizing can end them without touching other actions.
constexpr int kResizeAction = 1;
constexpr float kResizeSeconds = 0.05f;

}  // namespace

LinkLookItem::LinkLookItem(int kind, int order, Callback callback)
    : MenuItem(Sprite::named(fmt::format("llk_btn_{}.png", kind)), std::move(callback)),
      spriteID(kind),
      mapOrder(order) {
    setTag(kind);
}

Ref<LinkLookItem> LinkLookItem::createWithMatchID(int kind, int order, Callback callback) {
    return make<LinkLookItem>(kind, order, std::move(callback));
}

void LinkLookItem::selectBig() {
    run(scaleTo(kResizeSeconds, 1.2f), kResizeAction);
}

void LinkLookItem::selectNormal() {
    run(scaleTo(kResizeSeconds, 1), kResizeAction);
}

void LinkLookItem::vanish() {
    // Disabling first blocks further taps and also turns stopResizing into a no-op while the tile
    // bounces.
    setEnabled(false);
    run(sequence(scaleTo(0.1f, 1.3f), scaleTo(0.1f, 1), together(scaleTo(0.1f, 0), fadeOut(0.2f)), hide()));
}

void LinkLookItem::selected() {
    MenuItem::selected();
    stopResizing();
}

void LinkLookItem::unselected() {
    MenuItem::unselected();
    stopResizing();
}

void LinkLookItem::stopResizing() {
    if (isEnabled()) stopAction(kResizeAction);
}

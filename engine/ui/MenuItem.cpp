/*
 * Shows one of up to three pictures, depending on whether the button is enabled and selected, and
 * runs a callback when activated. Setters for pictures and state end in showCurrentPicture(),
 * which settles what is visible.
 */
#include "engine/ui/MenuItem.h"

namespace engine {
namespace {

/// A picture that is set later must still lie under the labels and badges on the button.
constexpr int kPictureZ = -1;

}  // namespace

MenuItem::MenuItem(Ref<Node> normal, Callback callback)
    : MenuItem(std::move(normal), nullptr, std::move(callback)) {}

MenuItem::MenuItem(Ref<Node> normal, Ref<Node> selected, Callback callback) : callback_(std::move(callback)) {
    setAnchor(anchors::kCentre);
    setNormalPicture(std::move(normal));
    setSelectedPicture(std::move(selected));
}

void MenuItem::setNormalPicture(Ref<Node> picture) {
    // The size must be read before the picture is moved away. Without a picture the item has no
    // area.
    setSize(picture ? picture->size() : Size());
    replacePicture(normal_, std::move(picture));
}

void MenuItem::setSelectedPicture(Ref<Node> picture) {
    replacePicture(selected_, std::move(picture));
}

void MenuItem::setDisabledPicture(Ref<Node> picture) {
    replacePicture(disabled_, std::move(picture));
}

void MenuItem::replacePicture(Ref<Node>& slot, Ref<Node> picture) {
    // The parameter holds its own reference, so setting the picture that is already in the slot
    // works too.
    if (slot) slot->detach();
    slot = std::move(picture);
    if (slot) {
        slot->setAnchor(anchors::kBottomLeft);
        slot->setTintedByParent(true);
        add(slot, kPictureZ);
    }
    showCurrentPicture();
}

void MenuItem::showCurrentPicture() {
    // Being disabled outranks being selected. A disabled, selected item without a disabled picture
    // shows the normal one.
    Node* current = !enabled_ ? disabled_.get() : isSelected_ ? selected_.get() : nullptr;
    if (!current) current = normal_;
    for (Node* picture : {normal_.get(), selected_.get(), disabled_.get()}) {
        if (picture) picture->setVisible(picture == current);
    }
}

std::string MenuItem::pictureName() const {
    return normal_ ? normal_->pictureName() : std::string();
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showCurrentPicture();
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may drop the last other reference to this item.
    const Ref<MenuItem> keptAlive(this);
    const Callback running = callback_;  // It may replace itself.
    running(*this);
}

void MenuItem::selected() {
    isSelected_ = true;
    showCurrentPicture();
}

void MenuItem::unselected() {
    isSelected_ = false;
    showCurrentPicture();
}

}  // namespace engine

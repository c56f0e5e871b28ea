/*
 * Shows a picture, or a rectangle of one, stretched over the node's size. Choosing a picture or an
 * area resets that size, so a size of one's own must be set afterwards.
 */
#include "engine/nodes/Sprite.h"

#include "engine/graphics/Painter.h"

namespace engine {

Sprite::Sprite(Picture picture) {
    setAnchor(anchors::kCentre);
    setPicture(std::move(picture));
}

Ref<Sprite> Sprite::fromFile(const std::string& file) {
    return make<Sprite>(Picture::fromFile(file));
}

Ref<Sprite> Sprite::fromFile(const std::string& file, const Rect& area) {
    auto sprite = fromFile(file);
    sprite->setArea(area);
    return sprite;
}

Ref<Sprite> Sprite::fromFrame(const std::string& frame) {
    return make<Sprite>(Picture::fromFrame(frame));
}

Ref<Sprite> Sprite::named(const std::string& name) {
    return make<Sprite>(Picture::named(name));
}

void Sprite::setPicture(Picture picture) {
    picture_ = std::move(picture);
    setSize(picture_.area.size());
}

void Sprite::setArea(const Rect& area) {
    // The area is cut to the image but the size is not: 150 points asked of an image 100 wide
    // stretch those 100 over 150.
    if (picture_.image) picture_.area = area.intersection({{}, picture_.image->size});
    setSize(area.size());
}

void Sprite::setWarp(int cells, Warp warp) {
    warpCells_ = cells;
    warp_ = std::move(warp);
}

void Sprite::draw(Painter& painter) const {
    // A flip starts at the far edge with a negative extent: width 40 becomes x 40 and width -40,
    // which covers the same place.
    const Rect target(flippedX_ ? width() : 0, flippedY_ ? height() : 0, flippedX_ ? -width() : width(),
                      flippedY_ ? -height() : height());
    if (warp_ && warpCells_ > 0) {
        painter.drawWarped(picture_, target, warpCells_, warp_);
    } else {
        painter.drawImage(picture_.image, picture_.area, target);
    }
}

}  // namespace engine

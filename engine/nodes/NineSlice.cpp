/*
 * Gives the painter the picture and the node's whole area, so the size passed in counts, not the
 * picture's own.
 */
#include "engine/nodes/NineSlice.h"

#include "engine/graphics/Painter.h"

namespace engine {

NineSlice::NineSlice(Picture picture, Size size) : picture_(std::move(picture)) {
    setAnchor(anchors::kCentre);
    setSize(size);
}

Ref<NineSlice> NineSlice::named(const std::string& name, Size size) {
    return make<NineSlice>(Picture::named(name), size);
}

void NineSlice::draw(Painter& painter) const {
    painter.drawNineSlice(picture_, {{}, size()});
}

}  // namespace engine

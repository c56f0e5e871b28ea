/*
 * Splits the given colour between the layer's colour and its opacity, and fills the layer's whole
 * area when drawn.
 */
#include "engine/nodes/ColourLayer.h"

#include "engine/graphics/Painter.h"

namespace engine {

ColourLayer::ColourLayer(Colour colour) {
    setColour(colour);
    setOpacity(colour.a);
}

ColourLayer::ColourLayer(Colour colour, Size size) : ColourLayer(colour) {
    setSize(size);
}

void ColourLayer::draw(Painter& painter) const {
    painter.fill({{}, size()});
}

}  // namespace engine

#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with one colour, whose alpha is the layer's opacity. As large as the window unless sized.
class ColourLayer : public Layer {
public:
    explicit ColourLayer(Colour colour);
    ColourLayer(Colour colour, Size size);

protected:
    void draw(Painter& painter) const override;
};

}  // namespace engine

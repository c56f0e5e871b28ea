#pragma once

#include "engine/base/Colour.h"
#include "engine/base/Geometry.h"

namespace engine {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

/// How a text is set: `{.size = 24, .bold = true, .colour = kInk, .box = {384, 0}, .align = Align::Left}`.
struct TextStyle {
    float size = 24;
    bool bold = false;
    Colour colour;
    /// A width wraps the text; 0 leaves that side free. Text too tall for the box is set smaller to fit.
    Size box;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Top;
};

}  // namespace engine

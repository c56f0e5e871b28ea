#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Fonts;

/// One line of set text. It is turned into pixels only when it is drawn.
struct TextLine : Counted {
    /// The distance between baselines, and from a line's top to its baseline, in font sizes.
    static constexpr float kHeight = 1.15f;
    static constexpr float kAscent = 0.92f;

    std::string text;
    float fontSize = 0;
    bool bold = false;
    float width = 0;
};

/// Cuts a text into lines at its line feeds and, if `width` is not 0, wherever it would be wider than that:
/// after a space, a hyphen, a slash (as between the folders of a path) or an ideograph where there is one
/// on the line, and else after the last character that fits.
std::vector<Ref<TextLine>> breakLines(Fonts& fonts, std::string_view text, float fontSize, bool bold,
                                      float width);

}  // namespace engine

#pragma once

#include <memory>
#include <string_view>

#include "engine/graphics/Bitmap.h"

namespace engine {

class Files;

/// The regular and the bold typeface, and a fallback for the characters that they lack.
class Fonts {
public:
    /// Clear columns on each side of a rendered line.
    static constexpr int kMargin = 1;

    explicit Fonts(Files& files);
    ~Fonts();

    /// How far a character moves the pen, in font sizes.
    float advance(char32_t character, bool bold);
    /// One line in white on clear; empty if nothing can be drawn.
    Bitmap render(std::string_view text, float pixelSize, bool bold);
    /// The number of rows above the baseline in a rendered line.
    static int baselineRow(float pixelSize);

private:
    class Face;

    Face& faceFor(char32_t character, bool bold);

    std::unique_ptr<Face> regular_;
    std::unique_ptr<Face> bold_;
    std::unique_ptr<Face> fallback_;
};

}  // namespace engine

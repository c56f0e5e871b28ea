#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Colour.h"

namespace engine {

/// Pixels with straight alpha, row by row from the top.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int wide, int high, Colour fill)
        : width(wide), height(high), pixels(static_cast<std::size_t>(wide) * high, fill) {}

    Colour& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Colour& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;
};

}  // namespace engine

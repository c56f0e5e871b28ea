#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/graphics/Bitmap.h"

namespace engine {

/// A coarse map of where a bitmap is wholly clear and where it is wholly opaque.
class Coverage {
public:
    /// The least and the most opacity within a part of the bitmap.
    struct Range {
        std::uint8_t least = kOpaque;
        std::uint8_t most = 0;
    };

    explicit Coverage(const Bitmap& bitmap);

    /// Takes in every pixel that filtering can reach from `source`, in fractions of the bitmap, and may take
    /// in a few more.
    Range within(const Rect& source) const;

private:
    int width_;
    int height_;
    int columns_;
    std::vector<Range> blocks_;
};

}  // namespace engine

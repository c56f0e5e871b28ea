#include "engine/graphics/Coverage.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

constexpr int kBlockSide = 4;

int blocksIn(int length) {
    return (length + kBlockSide - 1) / kBlockSide;
}

Coverage::Range joined(Coverage::Range one, Coverage::Range other) {
    return {std::min(one.least, other.least), std::max(one.most, other.most)};
}

/// The first and the last block between two fractions of a length, and half a pixel beyond.
std::pair<int, int> blocksBetween(float one, float other, int length) {
    const auto blockAt = [&](float pixel) {
        return static_cast<int>(std::clamp(pixel, 0.0f, length - 1.0f)) / kBlockSide;
    };
    return {blockAt(std::min(one, other) * length - 0.5f), blockAt(std::max(one, other) * length + 0.5f)};
}

}  // namespace

Coverage::Coverage(const Bitmap& bitmap)
    : width_(bitmap.width),
      height_(bitmap.height),
      columns_(blocksIn(width_)),
      blocks_(static_cast<std::size_t>(columns_) * blocksIn(height_)) {
    for (int y = 0; y < height_; ++y) {
        const Colour* pixels = &bitmap.at(0, y);
        Range* blocks = &blocks_[y / kBlockSide * columns_];
        for (int left = 0; left < bitmap.width; left += kBlockSide) {
            Range range = *blocks;
            const int end = std::min(left + kBlockSide, bitmap.width);
            for (int x = left; x < end; ++x) range = joined(range, {pixels[x].a, pixels[x].a});
            *blocks++ = range;
        }
    }
}

Coverage::Range Coverage::within(const Rect& source) const {
    const auto [firstColumn, lastColumn] = blocksBetween(source.x, source.right(), width_);
    const auto [firstRow, lastRow] = blocksBetween(source.y, source.top(), height_);
    Range range;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            range = joined(range, blocks_[row * columns_ + column]);
        }
    }
    return range;
}

}  // namespace engine

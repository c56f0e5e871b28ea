#include "engine/graphics/Bitmap.h"

#include <algorithm>

namespace engine {

void Bitmap::bleedEdges() {
    for (int y = 0; y < height; ++y) {
        const int above = std::max(y - 1, 0);
        const int below = std::min(y + 1, height - 1);
        for (int x = 0; x < width; ++x) {
            if (at(x, y).a != 0) continue;
            Colour strongest = at(x, y);
            for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column) {
                for (const int row : {above, y, below}) {
                    if (at(column, row).a > strongest.a) strongest = at(column, row);
                }
            }
            at(x, y) = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}

}  // namespace engine

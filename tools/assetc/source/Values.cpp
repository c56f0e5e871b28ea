/*
 * Looks names up from the newest value down, and passes reward lookups on to the reader given at
 * construction.
 */
#include "source/Values.h"

#include "source/Error.h"

namespace assetc {

const std::string* Values::find(std::string_view name, std::size_t since) const {
    // Counting one above the index lets the unsigned counter stop at 0.
    for (std::size_t i = stack.size(); i > since; --i) {
        if (stack[i - 1].first == name) return &stack[i - 1].second;
    }
    return nullptr;
}

std::string Values::reward(const std::string& row, const std::string& column) const {
    if (!rewardReader) throw Mistake("the reward table cannot be read from here");
    return rewardReader(row, column);
}

}  // namespace assetc

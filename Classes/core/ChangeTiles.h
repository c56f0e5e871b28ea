#pragma once

#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "core/TextDict.h"

/// An icon and a number that show one change of an attribute or of the coins. The tile fades as a whole.
Ref<Sprite> makeChangeTile(std::string_view key, int change);

/// Where a set of tiles stands: the middle of the first one, the step to each next one, and their scale.
struct TileLayout {
    Point first;
    Point step;
    float scale = 1;
};

/// The column of a week, an event or a change of clothes, over the middle of the screen.
TileLayout changeColumn();
/// A row of smaller tiles, two of which fill about 365 points: the first one's picture starts at `left`, and
/// all of them stand on `floor`.
TileLayout tileRowOn(float left, float floor);

/// Floats tiles over `parent`, one for each change that is not 0, and returns their actions.
std::vector<Action> showChangeTiles(const TextDict& changes, Node& parent, bool withCoins,
                                    const TileLayout& layout = changeColumn());

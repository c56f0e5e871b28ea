#pragma once

#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "core/TextDict.h"

/// An icon and a number that show one change of an attribute or of the coins. The tile fades as a whole.
Ref<Sprite> makeChangeTile(std::string_view key, int change);

/// The middle of the column of tiles, across the 640 points of the design.
inline constexpr int kChangeColumnX = 360;

/// Floats a column of tiles over `parent`, one for each change that is not 0, and returns their actions.
std::vector<Action> showChangeTiles(const TextDict& changes, Node& parent, bool withCoins,
                                    int columnX = kChangeColumnX);

#pragma once

#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "core/TextDict.h"

/// An icon and a number that show one change of an attribute or of the coins. The tile fades as a whole.
Ref<Sprite> makeChangeTile(std::string_view key, int change);

/// Floats a column of tiles over `parent`, one for each change that is not 0, and returns their actions.
std::vector<Action> showChangeTiles(const TextDict& changes, Node& parent, bool withCoins);

#pragma once

#include <string>
#include <vector>

#include "core/TextDict.h"

/// What it takes to reach an ending, in the album's words.
struct EndingHint {
    /// Short lines on attributes and coins, which stand two to a row.
    std::vector<std::string> attributes;
    /// Lines on friends, activities and story packs, a row each.
    std::vector<std::string> others;
};

/// Whether the album keeps an ending's conditions to itself.
bool isSecretEnding(int ending);

/// Words the conditions of an ending's row, in the order of its columns.
EndingHint wordConditions(const TextDict& row);

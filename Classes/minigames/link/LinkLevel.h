#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Random.h"
#include "engine/data/Value.h"

inline constexpr char kLinkLevelFile[] = "data/LinkLook.plist";

/// One layout of the link game. Tiles with the same letter, "a" to "k", match.
struct LinkLevel {
    std::string id;
    std::vector<std::string> chessLetters;
    int combo = 0;
    int time = 0;

    /// The kind of each letter in order, with the eleven kinds given to the eleven letters anew.
    std::vector<int> drawKinds(engine::Random& random) const;
};

/// The levels of the table. If it is empty or malformed, logs where and gives none.
std::vector<LinkLevel> readLinkLevels(const engine::Value& table);
/// The list in a random order.
std::vector<int> randomVector_shuffle(std::vector<int> list, engine::Random& random);
/// The kind that a letter stands for; an empty cell for any other text.
int returWhichNum(std::string_view letter, const std::vector<int>& kinds);

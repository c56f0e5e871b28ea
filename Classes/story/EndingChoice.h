#pragma once

#include "core/Player.h"

/// The endings of a daughter and of a son whom no row fits.
inline constexpr int kDefaultGirlEnding = 730;
inline constexpr int kDefaultBoyEnding = 760;

/// Whether every condition of an ending's row holds. An empty column is no condition.
bool endingConditionsHold(const TextDict& row, const Player& player);

/// The ending of the first row whose conditions hold, or else the child's default.
int chooseEnding(const Table& endings, const Player& player);

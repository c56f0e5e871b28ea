#pragma once

#include <cstdint>

#include "core/Player.h"

inline constexpr int kBoardDays = 7;

/// What one day of the login board pays.
struct DailyReward {
    int coins;
    int goldenFeathers;
};

/// The day of the board, from 0, that is paid next.
int boardDay(const Player& player);

/// Whether the server day that began at `dayStart` has not been rewarded yet. A reward noted on a later day
/// than that counts as noted on a wrong one.
bool isDailyRewardDue(const Player& player, std::int64_t dayStart);

/// Pays the board's next day and notes both the server day and the count, so that neither goes without the
/// other. It does not save.
DailyReward payDailyReward(Player& player, std::int64_t dayStart);

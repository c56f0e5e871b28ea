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

/// Whether the server day that began at `dayStart` comes after the last one rewarded. With no answer from the
/// server (a negative day) nothing is due.
bool isDailyRewardDue(const Player& player, std::int64_t dayStart);

/// A reward noted two or more days after the server day that began at `dayStart` was noted from a wrong
/// answer: that server day becomes the last one rewarded, unpaid, so that the next one pays. A reward noted
/// one day after it stays as it is, as a cached answer or a server clock a day behind gives that. Saves the
/// world keys when it changes anything.
void forgetRewardDayAhead(Player& player, std::int64_t dayStart);

/// Pays the board's next day and notes both the server day and the count, so that neither goes without the
/// other. It does not save.
DailyReward payDailyReward(Player& player, std::int64_t dayStart);

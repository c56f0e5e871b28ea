#pragma once

#include <string>

#include "core/Player.h"

// What the activities allow and bring, apart from any screen.

/// Whether the activity still waits for the story event that unlocks it.
bool isLocked(int activity, const Player& player);

/// The picture of the place where an activity is done.
std::string weekBackgroundOf(int activity);

/// The names of the lists that give each activity its events.
namespace WeekList {
inline constexpr char First[] = "FirstEvent";
inline constexpr char Daily[] = "DailyEvent";
inline constexpr char End[] = "EndEvent";
inline constexpr char Promotion[] = "runkup10";
inline constexpr char Mastery[] = "runkup30";
}  // namespace WeekList

std::string weekListPath(const std::string& list);

/// The list with the event that closes a week; `timesDone` counts the weeks before it.
const char* closingListOf(int activity, int timesDone);

/// The level that follows `level`, for the activity whose reward row this is.
int nextLevel(int level, int rewardRow);

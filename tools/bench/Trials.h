#pragma once

#include <string>

#include "tools/bench/Figures.h"

// Each trial wants a process to itself and an empty folder for its saves. It throws if it cannot finish.

/// Starts the game as the desktop does: "firstFrameAt".
Figures timeStart(const std::string& saveFolder);

/// Plays a whole game in a window, and then tours the screens that it did not pass: a `FrameTimer`'s figures,
/// the most memory that the game held as "peak", and at the hub of `kEarlyMonth` and `kLastMonth`, with freed
/// memory handed back, what the system counts, the heap in use and the decoded pictures in it, as
/// "month12:resident", "month12:heap", "month12:images" and so on.
Figures watchGame(const std::string& saveFolder);

/// Plays a whole game headless: the time "played" in the game and the time "taken".
Figures raceGame(const std::string& saveFolder);

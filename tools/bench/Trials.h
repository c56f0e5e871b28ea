#pragma once

#include <string>

#include "tools/bench/Figures.h"

// Each trial wants a process to itself and an empty folder for its saves. It throws if it cannot finish.

/// Starts the game as the desktop does: "firstFrameAt".
Figures timeStart(const std::string& saveFolder);

/// Plays a whole game in a window, and then tours the screens that it did not pass: a `FrameTimer`'s figures,
/// and the game's memory as "peak", "month12" and "month60".
Figures watchGame(const std::string& saveFolder);

/// Plays a whole game headless: the time "played" in the game and the time "taken".
Figures raceGame(const std::string& saveFolder);

#pragma once

#include <string>
#include <vector>

#include "driver/Driver.h"

/// "fresh" (no save at all), "mid-game", "rich", "ill" and "finished".
std::vector<std::string> startingSaveNames();

/// Replaces the save with one of this kind, its details left to the driver's dice, and continues its game.
void startFrom(Driver& driver, const std::string& name);

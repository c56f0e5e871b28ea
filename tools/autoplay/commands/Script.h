#pragma once

#include <iosfwd>
#include <string>

#include "driver/Driver.h"

/// Waits for the title and follows a script, one step a line. A step that is wrong or cannot be made throws
/// an error with `name` and its line.
void runScript(Driver& driver, std::istream& script, const std::string& name);
/// Reads a script as `runScript` would, without a game: throws the same error, with `name` and its line, for
/// a step that is not one or whose arguments are missing or not numbers.
void checkScript(std::istream& script, const std::string& name);

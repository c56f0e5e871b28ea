#pragma once

#include <string>

/// The build's `Resources`, found from the running program's own place, whatever the working directory.
std::string resourceFolder();

/// The game's folder within the user's data directory; empty if the user has none.
std::string defaultSaveFolder();

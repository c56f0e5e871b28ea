#pragma once

#include <string>

/// The build's `Resources`, found from the running program's own place, whatever the working directory.
std::string resourceFolder();

/// The game's folder within the user's data directory; empty if the user has none.
std::string defaultSaveFolder();

/// Makes the folder if it can. False, with an error logged, only if there is no folder to make.
bool prepareSaveFolder(const std::string& folder);

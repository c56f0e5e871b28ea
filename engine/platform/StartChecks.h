#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// What a host is given at its start, checked before anything is opened. Each check returns why the value
// cannot be played with, worded to follow the argument's name ("--dpi: ..."), or nothing if it can.

namespace engine {

inline constexpr int kShortestWindowSide = 64;
inline constexpr int kLongestWindowSide = 8192;

/// A folder that holds something: named, not missing, not a file, not empty.
std::string complaintAboutResources(const std::filesystem::path& folder);

/// Any name: a folder that cannot be written is played on, and the game says that it keeps nothing.
std::string complaintAboutSaveFolder(const std::string& folder);

/// Both sides within what a window can reasonably be.
std::string complaintAboutWindowSize(int width, int height);

/// A finite number above 0.
std::string complaintAboutDotsPerInch(float dotsPerInch);

/// An http or https address with a host.
std::string complaintAboutAddress(std::string_view address);

}  // namespace engine

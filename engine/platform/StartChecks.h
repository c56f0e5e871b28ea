#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

// What a host is given at its start, checked before anything is opened. Each check returns why the value
// cannot be played with, worded to follow the argument's name ("--dpi: ..."), or nothing if it can.

namespace engine {

inline constexpr int kShortestWindowSide = 64;
inline constexpr int kLongestWindowSide = 8192;

/// The files, below the resources folder, that the game reads before its first frame, or as soon as it has
/// one: the fonts, the logo, the title's pictures and the tables. A folder without one of them holds no game.
inline constexpr std::string_view kFilesToStartWith[] = {
    "fonts/LiberationSans-Regular.ttf",
    "fonts/LiberationSans-Bold.ttf",
    "androidlogo.png",
    "start_bg.jpg",
    "textures/PcommentUsual_default.plist",
    "textures/PgameBeganUsual_default.plist",
    "ios_en/textures/PcommentText_default.plist",
    "ios_en/textures/PgameBeganText_default.plist",
    "ios_en/csv/reward.csv",
    "ios_en/csv/monster.csv",
    "ios_en/csv/mingan.csv",
};

/// A folder that holds a game: named, not missing, not a file, and with each of `kFilesToStartWith`, readable
/// and not empty.
std::string complaintAboutResources(const std::filesystem::path& folder);

/// Any name: a folder that cannot be written is played on, and the game says that it keeps nothing.
std::string complaintAboutSaveFolder(const std::string& folder);

/// Both sides within what a window can reasonably be.
std::string complaintAboutWindowSize(int width, int height);

/// Reads "640x960"; nothing if the text has another form or a side is outside what a window can be.
std::optional<Size> parseWindowSize(std::string_view text);
/// The same check of a window's size given as text, as on a command line.
std::string complaintAboutSizeText(const std::string& text);

/// A finite number above 0.
std::string complaintAboutDotsPerInch(float dotsPerInch);

/// An http or https address with a host, and neither a query nor a fragment: the game adds its own paths.
std::string complaintAboutAddress(std::string_view address);

}  // namespace engine

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

/// What the command line asks for.
struct Options {
    std::string saveFolder;
    std::optional<engine::Size> windowSize;
    std::optional<std::string> timeServer;
    bool verbose = false;
    /// Set when the command line has been answered already, with the help or a complaint.
    std::optional<int> exitStatus;
};

Options parseOptions(int argc, const char* const* argv);

/// Reads "640x960"; nothing if the text has another form or a side is unreasonable for a window.
std::optional<engine::Size> parseWindowSize(std::string_view text);

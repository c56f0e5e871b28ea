#pragma once

#include <optional>
#include <string>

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

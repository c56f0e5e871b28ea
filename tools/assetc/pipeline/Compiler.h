#pragma once

#include "pictures/ContactSheet.h"
#include "source/Files.h"

namespace assetc {

struct Options {
    fs::path assets;
    fs::path resources;
    fs::path cache;
    unsigned jobs = 1;
    /// Patterns of the outputs to make or the pictures to show; none means all.
    Words only;
};

struct Report {
    int made = 0;
    Words errors;
};

/// Brings the resources up to date with the assets. What is not touched by an error is still made.
Report compile(const Options& options);

/// Draws the pictures that `options.only` names side by side into `file`.
Report writeContactSheet(const Options& options, const fs::path& file, const ContactStyle& style);

}  // namespace assetc

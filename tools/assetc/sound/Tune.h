#pragma once

#include "sound/Wave.h"
#include "source/Error.h"
#include "source/Files.h"

namespace assetc {

/// One tune of an ABC file, from its "X:" line.
struct Tune {
    Place place;
    int number = 0;
    std::string abc;

    /// Played, made into a loop if it asks for that, and brought to the common loudness.
    Wave perform() const;
};

std::vector<Tune> readTunes(const fs::path& file);

}  // namespace assetc

#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace assetc {

/// Stereo sound as samples from -1 to 1, left and right by turns.
class Wave {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    static std::size_t samplesIn(double seconds) {
        return std::size_t(std::llround(seconds * kRate)) * kChannels;
    }

    /// Cuts the sound to `length` samples and lets what rang on sound over its start, as it would on a
    /// repeat.
    void foldIntoLoop(std::size_t length);

    /// Drops the silence in front, and fades out once the sound has died away.
    void trim();

    /// Brings the sound to the game's one loudness, or as near as it gets without clipping.
    void normalise();

    /// The root mean square, leaving out the stretches that are far quieter than the rest.
    double loudness() const;
    float peak() const;

    /// With the header that tells a decoder where the sound begins and ends, so that a loop has no gap.
    std::string mp3() const;

    std::vector<float> samples;
};

}  // namespace assetc

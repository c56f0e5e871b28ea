/*
 * Shapes interleaved stereo samples in place and encodes them as MP3. Cuts must fall between
 * left-right pairs, or the channels would change sides. The level follows a measured loudness,
 * held back where the peak would rise too high.
 */
#include "sound/Wave.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <numeric>

#include "source/Error.h"

namespace assetc {
namespace {

constexpr double kLoudness = 0.1;  // -20 dB
constexpr double kHighestPeak = 0.84;
/// Below this share of the peak, an effect has not begun or is over.
constexpr float kAudibleShare = 0.01f;
constexpr double kFadeSeconds = 0.03;
constexpr double kBlockSeconds = 0.05;
constexpr double kQuietPower = 0.1;
constexpr int kKilobitsPerSecond = 128;
constexpr int kEncoderEffort = 5;

double mean(const std::vector<double>& numbers) {
    return numbers.empty() ? 0 : std::reduce(numbers.begin(), numbers.end()) / double(numbers.size());
}

}  // namespace

void Wave::foldIntoLoop(std::size_t length) {
    if (length == 0) throw Mistake("the tune is empty");
    // With a length of 8, samples 9 and 17 are both added to sample 1, so a ring longer than the
    // loop wraps round again. The length must be even, as `samplesIn` gives it, to keep left on
    // left.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void Wave::trim() {
    // The level is fixed here, before anything is cut: a peak of 0.5 makes it 0.005. In a silent
    // sound no sample is above it, and nothing is left.
    const auto isAudible = [level = peak() * kAudibleShare](float sample) {
        return std::abs(sample) > level;
    };
    const auto end = std::find_if(samples.rbegin(), samples.rend(), isAudible).base() - samples.begin();
    // `end` is one past the last audible sample, rounded down to a whole pair: 7 becomes 6.
    samples.resize(end - end % kChannels);
    const auto start = std::ranges::find_if(samples, isAudible) - samples.begin();
    samples.erase(samples.begin(), samples.begin() + (start - start % kChannels));

    const std::size_t fade = std::min(samplesIn(kFadeSeconds), samples.size());
    // Counts back from the last sample, which becomes 0. The fade covers 2,646 samples, or the
    // whole of a shorter sound.
    for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= float(i) / float(fade);
}

void Wave::normalise() {
    // Empty and silent sounds stop here, before the divisions by zero below.
    if (peak() == 0) throw Mistake("the tune is silent");
    // A loudness of 0.05 asks for a gain of 2, but with a peak of 0.6 the limit allows only 1.4,
    // and the smaller wins.
    const double gain = std::min(kLoudness / loudness(), kHighestPeak / peak());
    for (float& sample : samples) sample = float(sample * gain);
}

double Wave::loudness() const {
    std::vector<double> powers;
    for (auto block = samples.begin(); block != samples.end();) {
        const auto length = std::min<std::ptrdiff_t>(samplesIn(kBlockSeconds), samples.end() - block);
        powers.push_back(std::inner_product(block, block + length, block, 0.) / double(length));
        block += length;
    }
    // Powers of 0.04, 0.04 and 0.001 have a mean of 0.027 and a gate of 0.0027, so the third is
    // left out and the result is 0.2. The strongest block is never below the gate, so some block
    // remains.
    std::erase_if(powers, [gate = mean(powers) * kQuietPower](double power) { return power < gate; });
    return std::sqrt(mean(powers));
}

float Wave::peak() const {
    float top = 0;
    for (const float sample : samples) top = std::max(top, std::abs(sample));
    return top;
}

std::string Wave::mp3() const {
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), kRate);
    lame_set_out_samplerate(lame.get(), kRate);
    lame_set_brate(lame.get(), kKilobitsPerSecond);
    lame_set_quality(lame.get(), kEncoderEffort);
    {
        // Starting an encoder fills tables that all encoders share.
        static std::mutex starting;
        const std::scoped_lock lock(starting);
        if (lame_init_params(lame.get()) < 0) throw Mistake("cannot start the MP3 encoder");
    }

    constexpr int kSpareBytes = 16384;
    // LAME may need 1.25 bytes a pair and 7,200 more; this gives two bytes a pair and 16,384.
    const int room = int(samples.size()) + kSpareBytes;
    std::vector<unsigned char> bytes(room);
    const int body = lame_encode_buffer_interleaved_ieee_float(
        lame.get(), samples.data(), int(samples.size() / kChannels), bytes.data(), room);
    // A failed encoding skips the flush and passes its negative code on to the one check below.
    const int tail = body < 0 ? body : lame_encode_flush(lame.get(), bytes.data() + body, room - body);
    if (tail < 0) throw Mistake("cannot encode the sound");
    // Writes over the first frame, which LAME keeps free for this header. It has to follow the
    // flush, when the full length is known.
    lame_get_lametag_frame(lame.get(), bytes.data(), room);
    return {bytes.begin(), bytes.begin() + body + tail};
}

}  // namespace assetc

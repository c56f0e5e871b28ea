/*
 * Each draw steps one 64-bit counter, so results depend on the order of calls as well as the seed.
 */
#include "engine/base/Random.h"

#include <cstdlib>

namespace engine {

void Random::seed(std::uint64_t value) {
    state_ = value;
    state_ = draw();
}

// SplitMix64: a counter, scrambled.
std::uint64_t Random::draw() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::next() {
    return static_cast<int>(draw() >> 33);
}

int Random::below(int count) {
    return count > 0 ? between(0, count - 1) : 0;
}

int Random::between(int low, int high) {
    // The span of two ints may not fit an int. between(5, 2) has span -3 and steps 0 to 3,
    // counting down from 5.
    const std::int64_t span = std::int64_t{high} - low;
    const auto steps = static_cast<std::int64_t>(draw() % static_cast<std::uint64_t>(std::abs(span) + 1));
    return static_cast<int>(span < 0 ? low - steps : low + steps);
}

float Random::fraction() {
    // A float holds 24 bits exactly, so no draw rounds up to 1.
    constexpr int kBits = 24;
    return static_cast<float>(draw() >> (64 - kBits)) / (1 << kBits);
}

}  // namespace engine

#pragma once

#include <cstdint>

namespace engine {

inline constexpr int kOpaque = 255;

/// Red, green, blue and opacity, each 0 to 255.
struct Colour {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = kOpaque;

    constexpr bool operator==(const Colour&) const = default;

    /// This colour seen through another: the product of each channel.
    constexpr Colour operator*(Colour other) const {
        auto mix = [](int one, int two) { return static_cast<std::uint8_t>((one * two + 127) / 255); };
        return {mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a)};
    }

    static const Colour white;
    static const Colour black;
};

inline constexpr Colour Colour::white{255, 255, 255};
inline constexpr Colour Colour::black{0, 0, 0};

}  // namespace engine

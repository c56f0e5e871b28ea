/*
 * Finds a function by name in one table, checks the number of arguments against the limits in its
 * row and runs its body. Arguments arrive as words and the result leaves as text, so bodies that
 * calculate parse on the way in and print on the way out. The count is checked first, which lets
 * the bodies index their required arguments without checks of their own.
 */
#include "source/Functions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "source/Error.h"

namespace assetc {
namespace {

using Colour = std::array<int, 3>;

// Shades lean towards plum and lights towards cream, which keeps both from turning grey.
constexpr std::string_view kShadow = "#2a1230";
constexpr std::string_view kLight = "#fffdf6";
constexpr double kUsualPercent = 20;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

Colour toColour(std::string_view text) {
    const bool isHex =
        text.starts_with('#') && text.find_first_not_of("0123456789abcdefABCDEF", 1) == kNowhere;
    if (!isHex || (text.size() != 4 && text.size() != 7)) {
        throw Mistake("expected a colour like #e8657a, found \"{}\"", text);
    }
    // Digits per channel: "#abc" has size 4, and 4 / 3 is 1; "#aabbcc" has size 7, and 7 / 3 is 2.
    const std::size_t digits = text.size() / 3;
    Colour colour;
    for (std::size_t i = 0; i < colour.size(); ++i) {
        // A single digit is doubled by the factor 17: "f" is 15 * 17 = 255, the same as "ff".
        colour[i] =
            std::stoi(std::string(text.substr(1 + i * digits, digits)), nullptr, 16) * (digits == 1 ? 17 : 1);
    }
    return colour;
}

// Moves each channel from the first colour towards the second, with the percentage held to 0..100.
// From #000 to #fff by 20 percent, each channel becomes 255 * 0.2 = 51, which gives #333333.
std::string mix(std::string_view from, std::string_view to, double percent) {
    const Colour a = toColour(from);
    const Colour b = toColour(to);
    const auto channel = [&](int i) {
        return std::lround(std::lerp(a[i], b[i], std::clamp(percent / 100, 0., 1.)));
    };
    return fmt::format("#{:02x}{:02x}{:02x}", channel(0), channel(1), channel(2));
}

// Gives the same fraction for the same two numbers. Taking away the floor, rather than cutting off
// the decimals, keeps negative products in range as well: -2.25 gives -2.25 + 3 = 0.75.
double noise(double index, double seed) {
    const double scattered = std::sin(index * 12.9898 + seed * 78.233 + 1) * 43758.5453;
    return scattered - std::floor(scattered);
}

/// The arguments of one call.
struct Call {
    const Words& words;
    const Values& values;

    double number(std::size_t i, double usual = 0) const {
        return i < words.size() ? toNumber(words[i]) : usual;
    }
};

// The first word is an index and the rest are the choices. The index wraps round both ways: with
// three choices, -1 gives (-1 + 3) % 3 = 2, the last one. The table demands two arguments, so
// there is at least one choice and no division by zero.
std::string pick(const Call& call) {
    const int choices = int(call.words.size()) - 1;
    return call.words[1 + (toInteger(call.words[0]) % choices + choices) % choices];
}

std::string pad(const Call& call) {
    constexpr int kWidest = 20;
    // A minus sign counts towards the width: -5 at width 3 becomes "-05".
    return fmt::format("{:0{}}", toInteger(call.words[0]), std::clamp(toInteger(call.words[1]), 1, kWidest));
}

struct Function {
    std::string_view name;
    std::size_t fewest;
    std::size_t most;
    std::string (*body)(const Call&);
};

constexpr Function kFunctions[] = {
    {"floor", 1, 1, [](const Call& c) { return numberText(std::floor(c.number(0))); }},
    {"round", 1, 1, [](const Call& c) { return numberText(std::round(c.number(0))); }},
    {"abs", 1, 1, [](const Call& c) { return numberText(std::abs(c.number(0))); }},
    {"min", 2, 2, [](const Call& c) { return numberText(std::min(c.number(0), c.number(1))); }},
    {"max", 2, 2, [](const Call& c) { return numberText(std::max(c.number(0), c.number(1))); }},
    {"sin", 1, 1, [](const Call& c) { return numberText(std::sin(c.number(0) * kRadiansPerDegree)); }},
    {"cos", 1, 1, [](const Call& c) { return numberText(std::cos(c.number(0) * kRadiansPerDegree)); }},
    {"noise", 1, 2, [](const Call& c) { return numberText(noise(c.number(0), c.number(1))); }},
    {"darker", 1, 2, [](const Call& c) { return mix(c.words[0], kShadow, c.number(1, kUsualPercent)); }},
    {"lighter", 1, 2, [](const Call& c) { return mix(c.words[0], kLight, c.number(1, kUsualPercent)); }},
    {"mix", 2, 3, [](const Call& c) { return mix(c.words[0], c.words[1], c.number(2, kUsualPercent)); }},
    {"pick", 2, SIZE_MAX, pick},
    {"pad", 2, 2, pad},
    {"reward", 2, 2, [](const Call& c) { return c.values.reward(c.words[0], c.words[1]); }},
};

}  // namespace

std::string callFunction(std::string_view name, const Words& arguments, const Values& values) {
    const auto* function = std::ranges::find(kFunctions, name, &Function::name);
    if (function == std::end(kFunctions)) throw Mistake("there is no function \"{}\"", name);
    if (arguments.size() < function->fewest || arguments.size() > function->most) {
        throw Mistake("\"{}\" does not take {} arguments", name, arguments.size());
    }
    return function->body({arguments, values});
}

}  // namespace assetc

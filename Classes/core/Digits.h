#pragma once

#include <string>

#include "core/Prelude.h"

/// A digit atlas and the size of its cells.
struct DigitFont {
    const char* atlas;
    Size cell;
};

/// The atlases that several screens share.
namespace Digits {
inline constexpr DigitFont Gold{"mumber_money.png", {24, 40}};
inline constexpr DigitFont Good{"number_1.png", {48, 80}};
inline constexpr DigitFont Bad{"number_2.png", {48, 80}};
inline constexpr DigitFont Count{"object_num.png", {18, 24}};  ///< This and the next also have a ":".
inline constexpr DigitFont CountAlert{"object_num_2.png", {18, 24}};
}  // namespace Digits

Ref<DigitLabel> digits(std::string text, const DigitFont& font, Point anchor = kCentre);
Ref<DigitLabel> digits(int number, const DigitFont& font, Point anchor = kCentre);

#pragma once

#include <cstdint>
#include <string>

// Tables and saves hold numbers that nobody has checked. The engine's `toInt` and `toFloat` read them from
// texts; this arithmetic takes any of them and stops at the ends of the 32-bit range.

/// The nearest 32-bit integer.
int saturate(std::int64_t value);

int saturatingAdd(int a, int b);
int saturatingSubtract(int a, int b);
int saturatingMultiply(int a, int b);
int saturatingAbs(int value);

/// The number cut toward zero.
int truncateToInt(double value);

/// The number with six decimals, the form in which attributes and affections are stored.
std::string decimalText(float value);

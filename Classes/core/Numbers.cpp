/*
 * Keeps results within the range of int or float: the int helpers compute in 64 bits, where two
 * ints cannot overflow, and `saturate` clamps before narrowing.
 */
#include "core/Numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kLowest = std::numeric_limits<int>::min();
constexpr int kHighest = std::numeric_limits<int>::max();
constexpr double kLargestFloat = std::numeric_limits<float>::max();

}  // namespace

std::string decimalText(float value) {
    return fmt::format("{:f}", std::clamp<double>(value, -kLargestFloat, kLargestFloat));
}

int saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, kLowest, kHighest));
}

int saturatingAdd(int a, int b) {
    return saturate(std::int64_t{a} + b);
}

int saturatingSubtract(int a, int b) {
    return saturate(std::int64_t{a} - b);
}

int saturatingMultiply(int a, int b) {
    return saturate(std::int64_t{a} * b);
}

int saturatingAbs(int value) {
    // Widened first, as the lowest int has no positive counterpart: -2147483648 gives 2147483647.
    return saturate(std::abs(std::int64_t{value}));
}

int truncateToInt(double value) {
    // NaN would pass through the clamp, and casting it to int is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, kLowest, kHighest));
}

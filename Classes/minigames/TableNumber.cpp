/*
 * Reads a text as a bounded whole number, whatever the locale.
 */
#include "minigames/TableNumber.h"

#include <charconv>

std::optional<int> tableNumber(std::string_view text) {
    constexpr int kLargest = 1'000'000;
    const char* const end = text.data() + text.size();
    int number = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Leftover text fails, as in "12a"; an empty text or a leading space or plus already fails in
    // from_chars.
    if (error != std::errc() || stop != end || number < -kLargest || number > kLargest) return std::nullopt;
    return number;
}

/*
 * Turns text into numbers and points, and walks UTF-8 one character at a time. The number readers
 * share a step that skips blanks and a plus sign, and give 0 where no number follows. Splitting
 * and trimming rest on takeCharacter and return views into the caller's text, which must outlive
 * them.
 */
#include "engine/base/Text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// The ranges of Unicode's white space.
constexpr std::pair<char32_t, char32_t> kSpaces[] = {
    {0x09, 0x0D},     {0x20, 0x20},     {0x85, 0x85},     {0xA0, 0xA0},     {0x1680, 0x1680},
    {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000}};

bool isSpace(std::string_view character) {
    const char32_t code = takeCharacter(character);
    return std::ranges::any_of(
        kSpaces, [code](const auto& range) { return code >= range.first && code <= range.second; });
}

std::string_view fromFirstDigit(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    // std::from_chars takes no plus sign. The one in "+-5" stays, so that the text reads as 0, not
    // -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

bool isWellFormed(char32_t code, std::size_t length) {
    // Indexed by byte count, to refuse overlong forms: C0 80 gives 0, below the 0x80 where two
    // bytes begin.
    constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= kLeastOfLength[length] && code <= 0x10FFFF && !surrogate;
}

}  // namespace

int toInt(std::string_view text) {
    text = fromFirstDigit(text);
    int value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range) {
        return text.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return value;
}

float toFloat(std::string_view text) {
    text = fromFirstDigit(text);
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    // std::from_chars also reads "inf" and "nan"; both become 0.
    return std::isfinite(value) ? value : 0;
}

Point toPoint(std::string_view text) {
    const std::size_t open = text.find('{');
    const std::size_t comma = text.find(',', open);
    // A search from npos finds nothing, so this one test also catches a missing opening brace or
    // comma.
    if (text.find('}', comma) == std::string_view::npos) return {};
    return {toFloat(text.substr(open + 1)), toFloat(text.substr(comma + 1))};
}

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() < length - 1) return kReplacement;

    // Drops the length bits: for E2 82 AC the length is 3, E2 & 0x0F is 2, and the loop arrives at
    // 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        // Only the lead byte is gone yet, so the next call reads the bytes after it afresh.
        if ((byte & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (byte & 0x3F);
    }
    if (!isWellFormed(code, length)) return kReplacement;
    text.remove_prefix(length - 1);
    return code;
}

std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> all;
    while (!text.empty()) {
        const std::string_view from = text;
        takeCharacter(text);
        all.push_back(from.substr(0, from.size() - text.size()));
    }
    return all;
}

std::string_view withoutEndSpaces(std::string_view text) {
    // Until a character that is no space turns up, first is not below end, so blank or empty text
    // gives an empty view.
    std::size_t first = text.size();
    std::size_t end = 0;
    std::size_t at = 0;
    for (const std::string_view character : characters(text)) {
        if (!isSpace(character)) {
            first = std::min(first, at);
            end = at + character.size();
        }
        at += character.size();
    }
    return first < end ? text.substr(first, end - first) : std::string_view();
}

}  // namespace engine

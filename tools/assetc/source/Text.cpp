/*
 * Helpers that cut text into pieces and words, read and print numbers, and escape, match and hash
 * text. They share no state. Those that return a string_view give a part of their argument, which
 * must therefore outlive the result. Text that does not fit raises a Mistake, except in asNumber,
 * which returns nothing instead.
 */
#include "source/Text.h"

#include <fnmatch.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "source/Error.h"

namespace assetc {

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(kSpaces);
    if (first == kNowhere) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

bool contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != kNowhere;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains the piece it
    // replaces does no harm. The piece must not be empty: it would be found again without end.
    for (auto at = text.find(from); at != kNowhere; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

// Gives one piece more than there are separators: "a,,b" gives "a", "" and "b", and an empty text
// gives one empty piece.
Words split(std::string_view text, char separator) {
    Words pieces;
    for (auto end = text.find(separator); end != kNowhere; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

// Quotes may open and close inside a word and are dropped: a"b c"d is the single word "ab cd". A
// backslash is special only between quotes, where \n is a line break and other characters stand
// for themselves.
Words wordsOf(std::string_view text) {
    Words words;
    bool inWord = false;
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!quoted && kSpaces.find(text[at]) != kNowhere) {
            inWord = false;
            continue;
        }
        // The opening quote already starts a word, so a pair of quotes with nothing between them
        // gives an empty word.
        if (!std::exchange(inWord, true)) words.emplace_back();
        if (text[at] == '"') {
            quoted = !quoted;
        } else if (quoted && text[at] == '\\' && at + 1 < text.size()) {
            ++at;
            words.back() += text[at] == 'n' ? '\n' : text[at];
        } else {
            words.back() += text[at];
        }
    }
    if (quoted) throw Mistake("a quote is never closed");
    return words;
}

std::string_view firstWord(std::string_view text) {
    // Expects trimmed text: with a space in front, the first word is empty.
    return text.substr(0, text.find_first_of(kSpaces));
}

std::string_view afterFirstWord(std::string_view text) {
    return trim(text.substr(firstWord(text).size()));
}

bool isName(std::string_view text) {
    return !text.empty() && !std::isdigit(std::uint8_t(text[0])) &&
           std::ranges::all_of(text, [](std::uint8_t c) { return std::isalnum(c) || c == '_'; });
}

Setting toSetting(std::string_view word) {
    // The first "=" divides, so the value may hold more of them: "a=b=c" sets a to "b=c".
    const auto equals = word.find('=');
    if (equals == kNowhere || equals == 0) throw Mistake("expected name=value, found \"{}\"", word);
    return {std::string(word.substr(0, equals)), std::string(word.substr(equals + 1))};
}

Settings toSettings(std::span<const std::string> words) {
    Settings settings;
    for (const std::string& word : words) settings.push_back(toSetting(word));
    return settings;
}

// The whole text must be one finite number: "12px", "+5", "inf" and an empty text all give
// nothing.
std::optional<double> asNumber(std::string_view text) {
    text = trim(text);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

double toNumber(std::string_view text) {
    if (const auto number = asNumber(text)) return *number;
    throw Mistake("expected a number, found \"{}\"", text);
}

int toInteger(std::string_view text) {
    // Keeps the conversion below within the range of a 32-bit int, which ends a little above 2e9.
    constexpr double kLimit = 1e9;
    const double number = toNumber(text);
    if (number != std::floor(number) || std::abs(number) > kLimit) {
        throw Mistake("expected a whole number, found \"{}\"", text);
    }
    return int(number);
}

std::string numberText(double number) {
    if (!std::isfinite(number)) throw Mistake("the result is not a number (a division by zero?)");
    std::string text = fmt::format("{:.6f}", number);
    // Zeros go first, then a bare point: 10 is "10.000000", then "10.", then "10". The point is
    // what protects the zero of the ten. A tiny negative number ends as "-0", which is turned into
    // "0".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

std::string escapeXml(std::string_view text) {
    // The innermost call handles "&" first; later it would escape the "&" of "&lt;" again.
    return replaceAll(replaceAll(replaceAll(std::string(text), "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

bool matchesAny(const Words& patterns, const std::string& name) {
    return std::ranges::any_of(
        patterns, [&](const std::string& pattern) { return fnmatch(pattern.c_str(), name.c_str(), 0) == 0; });
}

Hash hashOf(std::string_view bytes, Hash before) {
    constexpr Hash kOddMultiplier = 0x9e3779b97f4a7c15;
    // The earlier hash is scrambled before the new one is added, so the order of the pieces
    // counts. Starting from 0 gives the plain hash of the bytes.
    return (before ^ before >> 29) * kOddMultiplier + std::hash<std::string_view>{}(bytes);
}

}  // namespace assetc

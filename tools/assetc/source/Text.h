#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace assetc {

using Words = std::vector<std::string>;
using Setting = std::pair<std::string, std::string>;
using Settings = std::vector<Setting>;

constexpr std::string_view kSpaces = " \t\r\n";
constexpr std::size_t kNowhere = std::string_view::npos;

std::string_view trim(std::string_view text);
bool contains(std::string_view text, std::string_view piece);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);
std::string join(std::span<const std::string> pieces, std::string_view separator);

/// The pieces between separators, empty ones included.
Words split(std::string_view text, char separator);

/// The words of a line; double quotes keep spaces inside a word.
Words wordsOf(std::string_view text);
std::string_view firstWord(std::string_view text);
std::string_view afterFirstWord(std::string_view text);

/// Letters, digits and underscores, not starting with a digit.
bool isName(std::string_view text);

/// Reads "name=value".
Setting toSetting(std::string_view word);
Settings toSettings(std::span<const std::string> words);

std::optional<double> asNumber(std::string_view text);
double toNumber(std::string_view text);
int toInteger(std::string_view text);
std::string numberText(double number);

std::string escapeXml(std::string_view text);

/// True if any of the shell patterns matches; `*` also matches `/`.
bool matchesAny(const Words& patterns, const std::string& name);

using Hash = std::uint64_t;

/// A hash of `bytes` that continues `before`.
Hash hashOf(std::string_view bytes, Hash before = 0);

}  // namespace assetc

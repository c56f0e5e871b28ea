/*
 * Finds elements and attributes by scanning the text, so that Mustache tags in it stay as they
 * are. The parts of an Element are views, and the text they were read from must outlive them.
 * Comments are not recognised while scanning, so withoutComments has to run first; it keeps line
 * breaks, which lets lines be counted afterwards.
 */
#include "pictures/Xml.h"

#include <algorithm>

#include "source/Error.h"

namespace assetc {
namespace {

/// Where the ">" stands that ends the tag at the start of `text`.
std::size_t endOfTag(std::string_view text) {
    // A > inside quotes or a Mustache tag doesn't end the tag, so the scan jumps to the closing
    // mark and goes on behind it. If that mark is missing, the loop must break before the
    // increment, which would turn kNowhere into 0 and start over.
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '>') return at;
        if (text[at] == '"' || text[at] == '\'')
            at = text.find(text[at], at + 1);
        else if (text.substr(at, 2) == "{{")
            at = text.find("}}", at);
        if (at == kNowhere) break;
    }
    throw Mistake("the tag {} never ends", firstWord(text));
}

// Puts just the line breaks of a passage in its place: one that spans three lines leaves two. A
// passage that isn't closed is left alone, with what follows it.
void blankOut(std::string& text, std::string_view open, std::string_view close) {
    for (auto start = text.find(open); start != kNowhere; start = text.find(open, start)) {
        const auto end = text.find(close, start);
        if (end == kNowhere) return;
        const std::size_t length = end + close.size() - start;
        text.replace(start, length, countLineBreaks(std::string_view(text).substr(start, length)), '\n');
    }
}

}  // namespace

// The character after the name has to end it, so that let is not found in a tag called letter.
bool startsWithElement(std::string_view text, std::string_view name) {
    return text.size() > name.size() + 1 && text[0] == '<' && text.substr(1, name.size()) == name &&
           contains(" \t\r\n/>", text.substr(name.size() + 1, 1));
}

// The text must begin with the opening tag, as startsWithElement checks. A self-closing tag yields
// empty content at its end.
Element readElement(std::string_view text, std::string_view name) {
    const std::size_t start = name.size() + 1;
    const std::size_t end = endOfTag(text);
    if (text[end - 1] == '/')
        return {text.substr(start, end - 1 - start), text.substr(end, 0), text.substr(0, end + 1)};

    const std::string closing = fmt::format("</{}>", name);
    for (auto at = text.find('<', end); at != kNowhere; at = text.find('<', at)) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with(closing)) {
            return {text.substr(start, end - start), text.substr(end + 1, at - end - 1),
                    text.substr(0, at + closing.size())};
        }
        // An element of the same name inside is read as a whole and stepped over, so its closing
        // tag isn't taken for the outer one. Past other tags the search moves on by one character.
        at += startsWithElement(rest, name) ? readElement(rest, name).whole.size() : 1;
    }
    throw Mistake("<{}> is never closed", name);
}

Settings readAttributes(std::string_view attributes) {
    Settings settings;
    for (std::string_view rest = trim(attributes); !rest.empty();) {
        const auto equals = rest.find('=');
        const auto open = rest.find_first_of("\"'");
        const auto close = open == kNowhere ? kNowhere : rest.find(rest[open], open + 1);
        const std::string_view name = trim(rest.substr(0, equals));
        // The equals sign must come before the quote, with one word ahead of it and nothing but
        // space between. So a name without a value is refused: in disabled x="1" the part before
        // the sign is two words. The value ends at a quote of the kind that opened it, and may
        // contain the other kind.
        if (close == kNowhere || equals > open || name != firstWord(name) ||
            !trim(rest.substr(equals + 1, open - equals - 1)).empty()) {
            throw Mistake("expected name=\"value\", found {}", firstWord(rest));
        }
        settings.emplace_back(name, rest.substr(open + 1, close - open - 1));
        rest = trim(rest.substr(close + 1));
    }
    return settings;
}

// Reads the whole list first, so a malformed attribute throws even if it comes after the one
// wanted. Of repeated names the first counts.
std::optional<std::string> findAttribute(std::string_view attributes, std::string_view name) {
    for (auto& [key, value] : readAttributes(attributes)) {
        if (key == name) return std::move(value);
    }
    return std::nullopt;
}

std::string withoutComments(std::string text) {
    blankOut(text, "<!--", "-->");
    blankOut(text, "<?xml", "?>");
    blankOut(text, "{{!", "}}");
    return text;
}

int countLineBreaks(std::string_view text) {
    return int(std::ranges::count(text, '\n'));
}

}  // namespace assetc

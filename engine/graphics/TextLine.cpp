#include "engine/graphics/TextLine.h"

#include "engine/base/Text.h"
#include "engine/sdl/Fonts.h"

namespace engine {

namespace {

/// Scripts from here up are written without spaces and may break after any character.
constexpr char32_t kFirstIdeograph = 0x2E80;

/// A place where a line may end: what it then holds, how wide that is in font sizes, and what is left.
struct Break {
    std::string_view line;
    float width = 0;
    std::string_view rest;
};

/// Whether the word around `at` is a folder's path.
bool isInPath(std::string_view whole, std::size_t at) {
    constexpr std::string_view kWordEnds = " \n";
    const std::size_t before = whole.find_last_of(kWordEnds, at);
    const std::size_t from = before == whole.npos ? 0 : before + 1;
    const std::size_t to = whole.find_first_of(kWordEnds, at);
    return whole.substr(from, to == whole.npos ? whole.npos : to - from).find('/') != whole.npos;
}

/// How good a place to end a line the end of a character is.
enum class Chance { None, Poor, Good };

/// Where a line may end after this character, which ends the text up to `rest` within `whole`. In a folder's
/// path a hyphen is a poorer place than a separator, so that a name in it stays whole where it can.
Chance chanceAfter(char32_t character, std::string_view whole, std::string_view rest) {
    if (character == '-')
        return isInPath(whole, whole.size() - rest.size() - 1) ? Chance::Poor : Chance::Good;
    return character == ' ' || character == '/' || character >= kFirstIdeograph ? Chance::Good : Chance::None;
}

/// Where a line that has grown too wide ends: at its last good place to end, else at its last poor one,
/// else after its last character that is not a space.
const Break& endOfWideLine(const Break& good, const Break& poor, const Break& inked) {
    if (!good.line.empty()) return good;
    return poor.line.empty() ? inked : poor;
}

/// The first line of `text`, which ends `whole`.
Break firstLine(Fonts& fonts, std::string_view whole, std::string_view text, bool bold, float limit) {
    Break inked;     // Up to the last character that is not a space.
    Break lastGood;  // Up to the last good place to end the line.
    Break lastPoor;
    float pen = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const char32_t character = takeCharacter(rest);
        if (character == '\n') return {inked.line, inked.width, rest};
        pen += fonts.advance(character, bold);
        if (character == ' ') {
            inked.rest = rest;
        } else if (limit > 0 && pen > limit && !inked.line.empty()) {
            return endOfWideLine(lastGood, lastPoor, inked);
        } else {
            inked = {text.substr(0, text.size() - rest.size()), pen, rest};
        }
        const Chance chance = chanceAfter(character, whole, rest);
        if (chance == Chance::Good) lastGood = inked;
        if (chance == Chance::Poor) lastPoor = inked;
    }
    return inked;
}

}  // namespace

std::vector<Ref<TextLine>> breakLines(Fonts& fonts, std::string_view text, float fontSize, bool bold,
                                      float width) {
    std::vector<Ref<TextLine>> lines;
    const std::string_view whole = text;
    while (!text.empty() && fontSize > 0) {
        const Break found = firstLine(fonts, whole, text, bold, width / fontSize);
        TextLine& line = *lines.emplace_back(make<TextLine>());
        line.text = found.line;
        line.fontSize = fontSize;
        line.bold = bold;
        line.width = found.width * fontSize;
        text = found.rest;
    }
    return lines;
}

}  // namespace engine

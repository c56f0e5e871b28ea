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

Break firstLine(Fonts& fonts, std::string_view text, bool bold, float limit) {
    Break inked;  // Up to the last character that is not a space.
    Break lastChance;
    float pen = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const char32_t character = takeCharacter(rest);
        if (character == '\n') return {inked.line, inked.width, rest};
        pen += fonts.advance(character, bold);
        if (character == ' ') {
            inked.rest = rest;
        } else if (limit > 0 && pen > limit && !inked.line.empty()) {
            return lastChance.line.empty() ? inked : lastChance;
        } else {
            inked = {text.substr(0, text.size() - rest.size()), pen, rest};
        }
        if (character == ' ' || character == '-' || character == '/' || character >= kFirstIdeograph)
            lastChance = inked;
    }
    return inked;
}

}  // namespace

std::vector<Ref<TextLine>> breakLines(Fonts& fonts, std::string_view text, float fontSize, bool bold,
                                      float width) {
    std::vector<Ref<TextLine>> lines;
    while (!text.empty() && fontSize > 0) {
        const Break found = firstLine(fonts, text, bold, width / fontSize);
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

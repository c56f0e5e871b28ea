/*
 * Measures characters and renders single lines of text with SDL_ttf. Each character goes to the
 * regular or bold face, or to the fallback face if the first lacks it. Widths are cached as
 * fractions of the pixel size, so one measurement serves all sizes. Rendering joins neighbours of
 * the same face into runs, renders each run, and copies their coverage side by side onto one
 * baseline.
 */
#include "engine/sdl/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/base/Owned.h"
#include "engine/base/Text.h"
#include "engine/data/Files.h"

namespace engine {

namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// Characters are measured once, at a size at which rounding does not matter.
constexpr int kMeasuringSize = 1024;
// Stands in for the width, as a fraction of the size, when no face can tell it: about 11 pixels at
// size 20.
constexpr float kGuessedAdvance = 0.55f;
constexpr float kRoomAbove = 1.1f;
constexpr float kRoomBelow = 0.35f;
constexpr float kLargestPixelSize = 1000;
constexpr int kWidestLine = 8192;

/// Rendered characters of one face.
struct Stretch {
    Surface surface;
    int ascent = 0;
};

void copyCoverage(const SDL_Surface& from, Bitmap& to, int left, int top) {
    // A run that is taller than the room above the baseline has a negative top, and its first rows
    // are skipped: top -2 starts at row 2. Just the alpha is written, so the line stays white.
    for (int y = std::max(0, -top); y < std::min(from.h, to.height - top); ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const char*>(from.pixels) + y * from.pitch);
        for (int x = 0; x < std::min(from.w, to.width - left); ++x) to.at(left + x, top + y).a = row[x] >> 24;
    }
}

}  // namespace

/// One font file, opened when it is first needed.
class Fonts::Face {
public:
    explicit Face(std::string path) : path_(std::move(path)) {}

    /// Nothing if the face lacks the character.
    std::optional<float> advance(char32_t character) {
        const auto [entry, isNew] = advances_.try_emplace(character);
        // A missing character is cached as well, as an empty entry.
        if (isNew) entry->second = measure(character);
        return entry->second;
    }

    Stretch render(const std::string& text, float pixelSize) {
        // Sizes are whole points, so the fraction goes into the resolution: at 72 dots an inch a point is a
        // pixel.
        constexpr int kPoints = 4;
        // Size 18 gives 324 dots an inch, and 4 points at 324 / 72 pixels each make 18 again.
        const auto dotsPerInch = static_cast<unsigned>(std::lround(pixelSize * 72 / kPoints));
        if (!open()) return {};
        TTF_SetFontSizeDPI(font_.get(), kPoints, dotsPerInch, dotsPerInch);
        return {Surface(TTF_RenderUTF8_Blended(font_.get(), text.c_str(), {255, 255, 255, 255})),
                TTF_FontAscent(font_.get())};
    }

private:
    bool open() {
        // The file is tried once, so a missing font is logged once.
        if (std::exchange(tried_, true)) return font_ != nullptr;
        font_.reset(TTF_OpenFont(path_.c_str(), kMeasuringSize));
        if (font_) {
            TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT_SUBPIXEL);
        } else {
            logError("missing font {}", path_);
        }
        return font_ != nullptr;
    }

    std::optional<float> measure(char32_t character) {
        if (!open()) return kGuessedAdvance;
        if (!TTF_GlyphIsProvided32(font_.get(), character)) return std::nullopt;
        int pixels = 0;
        // The font object is shared with render, which leaves it at another size.
        TTF_SetFontSizeDPI(font_.get(), kMeasuringSize, 72, 72);
        TTF_GlyphMetrics32(font_.get(), character, nullptr, nullptr, nullptr, nullptr, &pixels);
        return static_cast<float>(pixels) / kMeasuringSize;
    }

    std::string path_;
    Owned<TTF_Font, TTF_CloseFont> font_;
    bool tried_ = false;
    std::unordered_map<char32_t, std::optional<float>> advances_;
};

Fonts::Fonts(Files& files)
    : regular_(std::make_unique<Face>(files.resourcePath("fonts/LiberationSans-Regular.ttf"))),
      bold_(std::make_unique<Face>(files.resourcePath("fonts/LiberationSans-Bold.ttf"))),
      fallback_(std::make_unique<Face>(files.resourcePath("fonts/DroidSansFallbackFull.ttf"))) {
    // The faces have just stored their paths so far, so this still comes before the first font is
    // opened.
    TTF_Init();
}

Fonts::~Fonts() {
    // Fonts must be closed before TTF_Quit, and the members would otherwise outlive it.
    for (auto* face : {&regular_, &bold_, &fallback_}) face->reset();
    TTF_Quit();
}

Fonts::Face& Fonts::faceFor(char32_t character, bool bold) {
    Face& first = bold ? *bold_ : *regular_;
    // The first face is also kept when neither has the character.
    return first.advance(character) || !fallback_->advance(character) ? first : *fallback_;
}

float Fonts::advance(char32_t character, bool bold) {
    return character < ' ' ? 0 : faceFor(character, bold).advance(character).value_or(kGuessedAdvance);
}

int Fonts::baselineRow(float pixelSize) {
    return static_cast<int>(std::ceil(pixelSize * kRoomAbove));
}

Bitmap Fonts::render(std::string_view text, float pixelSize, bool bold) {
    // Put as a negation so that a NaN size gives an empty bitmap too.
    if (!(pixelSize >= 1 && pixelSize <= kLargestPixelSize)) return {};

    std::vector<std::pair<Face*, std::string>> runs;
    for (const std::string_view bytes : characters(text)) {
        std::string_view unread = bytes;
        const char32_t character = takeCharacter(unread);
        // Matches advance, which gives control characters no width.
        if (character < ' ') continue;
        Face* face = &faceFor(character, bold);
        if (runs.empty() || runs.back().first != face) runs.emplace_back(face, "");
        runs.back().second += bytes;
    }

    std::vector<Stretch> stretches;
    int width = 0;
    for (const auto& [face, run] : runs) {
        Stretch stretch = face->render(run, pixelSize);
        // A run that cannot be rendered is left out, and the others close up.
        if (!stretch.surface) continue;
        width += stretch.surface->w;
        stretches.push_back(std::move(stretch));
    }
    if (width == 0) return {};

    const int baseline = baselineRow(pixelSize);
    // At size 12 the baseline is row 14 (13.2 rounded up) and 5 rows follow (4.2 rounded up), 19
    // in all. Text beyond the widest line is cut off by copyCoverage.
    Bitmap line(std::min(width + 2 * kMargin, kWidestLine),
                baseline + static_cast<int>(std::ceil(pixelSize * kRoomBelow)), {255, 255, 255, 0});
    int pen = kMargin;
    for (const auto& [surface, ascent] : stretches) {
        // Faces differ in ascent, so each run is shifted to put its baseline on the common row:
        // ascent 11 with baseline 14 starts at row 3.
        copyCoverage(*surface, line, pen, baseline - ascent);
        pen += surface->w;
    }
    return line;
}

}  // namespace engine

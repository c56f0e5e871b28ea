/*
 * Breaks text into lines, shrinks it until it fits its box, and draws the lines downwards from a
 * top edge set by the vertical alignment. `layOut` stores the lines, font size and text size that
 * `draw` reads, so it must run after each change of the text.
 */
#include "engine/nodes/Label.h"

#include <algorithm>

#include "engine/graphics/Painter.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

/// Text that is too tall shrinks by a point at a time, but no further than to this share of its size.
constexpr float kSmallestShare = 0.6f;

/// 0, 0.5 or 1 for the first, middle or last of an alignment's three values.
template <class Alignment>
float shareOf(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

Label::Label(std::string text, const TextStyle& style) : text_(std::move(text)), style_(style) {
    setAnchor(anchors::kCentre);
    setColour(style.colour);
    setOpacity(style.colour.a);
    layOut();
}

Label::~Label() = default;

Ref<Label> Label::create(std::string text, const TextStyle& style) {
    return make<Label>(std::move(text), style);
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

int Label::lineCount() const {
    return static_cast<int>(lines_.size());
}

void Label::layOut() {
    const Size box = style_.box;
    // A style of size 24 tries 24, 23 and so on down to 15, since 14 is below 14.4; the lines of
    // that last try stay even if too tall. A single line never shrinks.
    for (fontSize_ = style_.size;; --fontSize_) {
        lines_ = breakLines(director().fonts(), text_, fontSize_, style_.bold, box.width);
        textSize_ = {0, lineCount() * fontSize_ * TextLine::kHeight};
        const bool fits = box.height <= 0 || lineCount() <= 1 || textSize_.height <= box.height;
        if (fits || fontSize_ - 1 < style_.size * kSmallestShare) break;
    }
    for (const auto& line : lines_) textSize_.width = std::max(textSize_.width, line->width);
    // A box side of zero or less takes the text's own measure.
    setSize({box.width > 0 ? box.width : textSize_.width, box.height > 0 ? box.height : textSize_.height});
}

void Label::draw(Painter& painter) const {
    const float along = shareOf(style_.align);
    // In a height of 100, text 60 high and aligned to the middle starts at 80; text 120 high
    // starts at 110 and overhangs equally at both ends.
    const float top = height() - (height() - textSize_.height) * shareOf(style_.verticalAlign);
    float baseline = top - fontSize_ * TextLine::kAscent;
    for (const auto& line : lines_) {
        painter.drawText(*line, {width() * along, baseline}, along);
        baseline -= fontSize_ * TextLine::kHeight;
    }
}

}  // namespace engine

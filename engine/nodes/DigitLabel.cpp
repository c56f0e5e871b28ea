/*
 * Draws a string cell by cell from an atlas whose cells follow the character codes from `first_`
 * on, row by row. `setText` keeps the node's size at one cell per character, the same spacing that
 * `draw` uses.
 */
#include "engine/nodes/DigitLabel.h"

#include "engine/graphics/Painter.h"

namespace engine {

DigitLabel::DigitLabel(std::string text, const std::string& atlas, Size cell, char first)
    : atlas_(Picture::named(atlas)), cell_(cell), first_(first) {
    setAnchor(anchors::kCentre);
    setText(std::move(text));
}

Ref<DigitLabel> DigitLabel::create(std::string text, const std::string& atlas, Size cell) {
    return make<DigitLabel>(std::move(text), atlas, cell);
}

Ref<DigitLabel> DigitLabel::create(int number, const std::string& atlas, Size cell) {
    return create(std::to_string(number), atlas, cell);
}

void DigitLabel::setText(std::string text) {
    text_ = std::move(text);
    setSize({cell_.width * text_.size(), cell_.height});
}

void DigitLabel::setNumber(int number) {
    setText(std::to_string(number));
}

void DigitLabel::draw(Painter& painter) const {
    // Keeps the divisions below away from a cell size of zero.
    if (cell_.width < 1 || cell_.height < 1) return;
    const int columns = static_cast<int>(atlas_.area.width / cell_.width);
    const int rows = static_cast<int>(atlas_.area.height / cell_.height);
    for (std::size_t i = 0; i < text_.size(); ++i) {
        const int index = text_[i] - first_;
        // An atlas narrower than a cell has no columns, so each character is skipped before the
        // division by `columns`. With 4 columns and '0' first, '6' has index 6: column 2, row 1.
        if (index < 0 || index >= columns * rows) continue;
        const int column = index % columns;
        const int row = index / columns;
        const Point corner(atlas_.area.x + column * cell_.width, atlas_.area.y + row * cell_.height);
        painter.drawImage(atlas_.image, {corner, cell_}, {{i * cell_.width, 0}, cell_});
    }
}

}  // namespace engine

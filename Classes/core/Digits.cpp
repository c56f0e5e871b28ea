/*
 * Builds labels from a digit atlas; a number is first turned into decimal text.
 */
#include "core/Digits.h"

Ref<DigitLabel> digits(std::string text, const DigitFont& font, Point anchor) {
    auto label = DigitLabel::create(std::move(text), font.atlas, font.cell);
    label->setAnchor(anchor);
    return label;
}

Ref<DigitLabel> digits(int number, const DigitFont& font, Point anchor) {
    return digits(std::to_string(number), font, anchor);
}

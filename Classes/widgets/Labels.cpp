/*
 * Both functions hand the same settings to Label::create and differ only in the flag after the
 * size, which is true for bold.
 */
#include "widgets/Labels.h"

Ref<Label> boldLabel(std::string text, float size, Colour colour, Size box, Align align,
                     VerticalAlign verticalAlign) {
    return Label::create(std::move(text), {size, true, colour, box, align, verticalAlign});
}

Ref<Label> plainLabel(std::string text, float size, Colour colour, Size box, Align align,
                      VerticalAlign verticalAlign) {
    return Label::create(std::move(text), {size, false, colour, box, align, verticalAlign});
}

#pragma once

#include <string>

#include "core/Digits.h"
#include "core/Names.h"

/// Bold text. In a box it wraps, and stands at the top unless told otherwise.
Ref<Label> boldLabel(std::string text, float size, Colour colour = Colour::white, Size box = {},
                     Align align = Align::Centre, VerticalAlign verticalAlign = VerticalAlign::Top);

/// The same in the regular weight.
Ref<Label> plainLabel(std::string text, float size, Colour colour = Colour::white, Size box = {},
                      Align align = Align::Centre, VerticalAlign verticalAlign = VerticalAlign::Top);

/// Gives a node another anchor on its way to `add`.
template <class T>
Ref<T> anchored(Ref<T> node, Point anchor) {
    node->setAnchor(anchor);
    return node;
}

#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

/// The integer that a text starts with (after blanks), held within the range of int; 0 if there is none.
int toInt(std::string_view text);
/// The finite number that a text starts with (after blanks); 0 if there is none.
float toFloat(std::string_view text);
/// Reads "{x, y}"; the origin if the text has another form.
Point toPoint(std::string_view text);

/// Takes the first UTF-8 character off a text that is not empty. A stray byte reads as U+FFFD.
char32_t takeCharacter(std::string_view& text);
/// The UTF-8 characters of a text, each as its bytes.
std::vector<std::string_view> characters(std::string_view text);
/// The text without the white space at either end: tabs, line breaks, spaces, and the other spaces of
/// Unicode (no-break, em, ideographic...). A text of nothing else becomes empty.
std::string_view withoutEndSpaces(std::string_view text);

}  // namespace engine

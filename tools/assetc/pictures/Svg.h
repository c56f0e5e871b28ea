#pragma once

#include "pictures/Image.h"

namespace assetc {

/// A whole SVG document of that size around `body`.
std::string svgDocument(Size size, std::string_view body);

/// Draws a document at `size`, first shrinking each `<text fit="WIDTH">` that is too wide.
Image drawSvg(const std::string& document, Size size);

}  // namespace assetc

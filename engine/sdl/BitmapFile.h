#pragma once

#include <optional>
#include <string>

#include "engine/graphics/Bitmap.h"

namespace engine {

/// Decodes a PNG or JPEG file. Both functions log an error when they fail.
std::optional<Bitmap> loadBitmap(const std::string& path);
bool savePng(const Bitmap& bitmap, const std::string& path);

}  // namespace engine

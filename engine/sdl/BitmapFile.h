#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/Bitmap.h"

namespace engine {

// All of these log an error when they fail.

/// Decodes a PNG or JPEG file.
std::optional<Bitmap> loadBitmap(const std::string& path);
/// Decodes several side by side.
std::vector<std::optional<Bitmap>> loadBitmaps(const std::vector<std::string>& paths);
bool savePng(const Bitmap& bitmap, const std::string& path);

}  // namespace engine

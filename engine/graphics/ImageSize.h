#pragma once

#include <optional>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {

/// The size of a PNG or JPEG file, from its header alone; nothing if it is neither or cannot be read.
std::optional<Size> readImageSize(const std::string& path);

}  // namespace engine

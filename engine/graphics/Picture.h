#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

/// A picture file. Its pixels are not decoded before it is drawn.
struct Image : Counted {
    Image(std::string filePath, Size pixelSize) : path(std::move(filePath)), size(pixelSize) {}

    std::string path;
    Size size;
};

/// A rectangle of an image: a whole file or a frame of a sheet. Without an image it draws nothing.
struct Picture {
    Ref<Image> image;
    /// Counted from the image's top-left corner, y down.
    Rect area;
    std::string name;

    // A missing picture logs one error with its name and is empty.
    static Picture fromFile(const std::string& file);
    static Picture fromFrame(const std::string& frame);
    /// A frame if a loaded sheet has one of this name, else a file.
    static Picture named(const std::string& name);

    // For optional pictures: these ask quietly.
    static bool hasFile(const std::string& file);
    static bool hasFrame(const std::string& frame);
};

}  // namespace engine

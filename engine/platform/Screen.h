#pragma once

#include <array>
#include <memory>

#include "engine/base/Geometry.h"
#include "engine/graphics/Bitmap.h"

namespace engine {

/// A bitmap in the form in which one kind of screen draws from it.
class Texture {
public:
    virtual ~Texture() = default;
};

/// A four-cornered patch of a texture, multiplied by a colour.
struct Quad {
    /// In pixels from the top left. They show the source's top left, top right, bottom right and bottom left.
    std::array<Point, 4> corners;
    /// In fractions of the texture.
    Rect source;
    Colour colour;

    std::array<Point, 4> sourceCorners() const {
        return {{{source.x, source.y},
                 {source.right(), source.y},
                 {source.right(), source.top()},
                 {source.x, source.top()}}};
    }
};

/// What frames are drawn on. All measures are pixels, counted from the top left.
class Screen {
public:
    virtual ~Screen() = default;

    virtual Size frameSize() const = 0;
    /// Null, with an error logged, on failure.
    virtual std::unique_ptr<Texture> upload(Bitmap bitmap) = 0;
    /// Clears to black.
    virtual void beginFrame() = 0;
    /// A rectangle of whole pixels within the frame.
    virtual void setClip(const Rect& clip) = 0;
    /// Blends a quad in, filtered. Without a texture it is plain colour.
    virtual void draw(const Texture* texture, const Quad& quad) = 0;
    virtual void endFrame() = 0;
};

}  // namespace engine

#pragma once

#include <functional>
#include <unordered_map>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/ImageCache.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/TextLine.h"

namespace engine {

/// Turns what nodes draw, in their own points, into quads on the screen. It keeps a texture for each line
/// of text that it has drawn, for as long as that lives.
class Painter {
public:
    Painter(Screen& screen, Fonts& fonts);

    void beginFrame(Size designSize, const Rect& viewport);
    void endFrame();

    /// In the window's points.
    Rect clip() const { return clip_; }
    void setClip(const Rect& clip);
    /// Sets the place and the colour of what is drawn next.
    void setPen(const Transform& toWorld, Colour tint);
    const Transform& toWorld() const { return toWorld_; }
    Colour tint() const { return tint_; }

    void fill(const Rect& target);
    void fillRounded(const Rect& target, float radius);
    /// A target of negative width or height mirrors the picture.
    void drawImage(Image* image, const Rect& area, const Rect& target);
    void drawNineSlice(const Picture& picture, const Rect& target);
    /// Draws over a grid whose corners `warp` moves, in the window's points.
    void drawWarped(const Picture& picture, const Rect& target, int cells,
                    const std::function<Point(Point)>& warp);
    /// Puts the point of the baseline that lies `along` (0 to 1) the line at `position`.
    void drawText(TextLine& line, Point position, float along);

    /// The decoded pictures, kept from frame to frame.
    const ImageCache& images() const { return images_; }

private:
    struct Cached {
        Weak<Counted> owner;
        Material material;
        Size size;
        float pixelsPerPoint = 0;
    };

    Quad quadFor(const Rect& target, const Rect& source) const;
    void snapToPixels(Quad& quad) const;
    bool isInView(const Quad& quad) const;
    void draw(const Material* material, const Quad& quad);
    void drawSlices(const Material& material, const Rect& source, Size sourceCorner, const Rect& target,
                    Size corner);
    const Cached& materialOf(TextLine& line);

    Screen& screen_;
    Fonts& fonts_;
    std::unordered_map<const TextLine*, Cached> lines_;
    ImageCache images_;
    Material disc_;
    DrawList list_;
    Transform worldToPixels_;
    Transform toWorld_;
    Transform toPixels_;
    Colour tint_;
    Rect clip_;
    Rect pixelClip_;
};

}  // namespace engine

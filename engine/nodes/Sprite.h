#pragma once

#include <functional>
#include <string>

#include "engine/graphics/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre. One whose picture is missing is empty, never null.
class Sprite : public Node {
public:
    /// Moves a point of the window to where it is drawn.
    using Warp = std::function<Point(Point)>;

    explicit Sprite(Picture picture = {});

    static Ref<Sprite> fromFile(const std::string& file);
    /// A rectangle of the file, counted from its top left. One larger than the picture stretches it.
    static Ref<Sprite> fromFile(const std::string& file, const Rect& area);
    static Ref<Sprite> fromFrame(const std::string& frame);
    /// A frame if a loaded sheet has one of this name, else a file.
    static Ref<Sprite> named(const std::string& name);

    /// Shows another picture and takes its size. (`setSize` afterwards stretches it.)
    void setPicture(Picture picture);
    void setFile(const std::string& file) { setPicture(Picture::fromFile(file)); }
    void setFrame(const std::string& frame) { setPicture(Picture::fromFrame(frame)); }
    /// Shows another rectangle of the same image.
    void setArea(const Rect& area);
    const Picture& picture() const { return picture_; }
    std::string pictureName() const override { return picture_.name; }

    /// Mirrors the picture, not the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    /// Bends the picture over a grid of `cells` by `cells`; an empty warp flattens it again.
    void setWarp(int cells, Warp warp);

protected:
    void draw(Painter& painter) const override;

private:
    Picture picture_;
    Warp warp_;
    int warpCells_ = 0;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine

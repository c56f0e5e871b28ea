#pragma once

#include "engine/platform/Screen.h"

namespace engine {

/// Draws frames into a bitmap, with the bilinear filtering of a graphics card but the same on every machine.
class SoftwareScreen : public Screen {
public:
    explicit SoftwareScreen(Size frameSize) : frameSize_(frameSize) {}

    Size frameSize() const override { return frameSize_; }
    std::unique_ptr<Texture> upload(Bitmap bitmap) override;
    void beginFrame() override;
    void setClip(const Rect& clip) override { clip_ = clip.intersection({{}, frameSize_}); }
    void draw(const Texture* texture, const Quad& quad) override;
    void endFrame() override {}

    const Bitmap& frame() const { return frame_; }

private:
    using Triangle = std::array<Point, 3>;

    void drawTriangle(const Bitmap* texture, const Triangle& corners, const Triangle& source, Colour colour);

    Size frameSize_;
    Bitmap frame_;
    Rect clip_;
};

}  // namespace engine

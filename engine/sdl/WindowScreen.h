#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Owned.h"
#include "engine/platform/Screen.h"

namespace engine {

/// A resizable window. Quads that follow one another with the same texture are drawn in one batch.
class WindowScreen : public Screen {
public:
    /// Without a size, a portrait window that fits the display. Null, with one error logged, if there is no
    /// display.
    static std::unique_ptr<WindowScreen> open(const std::string& title, std::optional<Size> size,
                                              bool waitsForDisplay);
    ~WindowScreen() override;

    Size frameSize() const override;
    std::unique_ptr<Texture> upload(Bitmap bitmap) override;
    void beginFrame() override;
    void setClip(const Rect& clip) override;
    void draw(const Texture* texture, const Quad& quad) override;
    void endFrame() override;

    /// The pixel under a mouse position, which on a dense display is counted in larger units.
    Point pixelAt(Point mouse) const;
    /// The pixels to the inch of the display that shows the window, as the display tells them; 96 where it
    /// cannot.
    float dotsPerInch() const;

private:
    void flush();

    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> batch_;
};

}  // namespace engine

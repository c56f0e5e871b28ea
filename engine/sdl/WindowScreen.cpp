/*
 * Opens the window and its SDL renderer, and draws textured or plain quads with them. draw() only
 * gathers triangles in batch_; flush() sends them when the texture or the clip changes and at the
 * end of the frame. A frame therefore runs from beginFrame() through setClip() and draw() to
 * endFrame(), which shows it. Textures come from upload() and belong to this renderer.
 */
#include "engine/sdl/WindowScreen.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Log.h"

namespace engine {

namespace {

// The default size, and the shape that sizeThatFits() keeps when it scales.
constexpr Size kPortrait{640, 960};
/// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;
/// Displays taller than this get a larger window in proportion.
constexpr float kOrdinaryDisplayHeight = 1200;
/// The density of a desktop monitor, for a display that cannot tell its own.
constexpr float kMonitorDotsPerInch = 96;

// What upload() returns and draw() casts back to, so draw() must be given no other kind of
// texture. SDL frees a renderer's textures along with it, so these must be let go before the
// screen closes.
struct WindowTexture : Texture {
    Owned<SDL_Texture, SDL_DestroyTexture> handle;
};

// Left to itself SDL falls back on drivers that show nothing, and the game would run unseen.
bool startVideo() {
    // SDL_Init() reads the driver list, so it must be set first. X11 is tried before Wayland,
    // which is listed only if its variable is set.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return SDL_Init(SDL_INIT_VIDEO) == 0;
}

Size sizeThatFits() {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return kPortrait;
    // The smallest of three scales wins: the wish for a larger window, the height that fits and
    // the width that fits. A usable area of 2560 x 1600 gives 1.33, limited by the first, and a
    // window of about 853 x 1280. One of 1366 x 768 gives 0.736, limited by its height, and about
    // 471 x 706.
    const float scale = std::min({std::max(1.0f, display.h / kOrdinaryDisplayHeight),
                                  display.h * kShareOfDisplay / kPortrait.height,
                                  display.w * kShareOfDisplay / kPortrait.width});
    return {kPortrait.width * scale, kPortrait.height * scale};
}

}  // namespace

std::unique_ptr<WindowScreen> WindowScreen::open(const std::string& title, std::optional<Size> size,
                                                 bool waitsForDisplay) {
    // Made before SDL starts, so that on either failure below its destructor shuts SDL down again.
    // The error must be logged before that.
    auto screen = std::make_unique<WindowScreen>();
    if (!startVideo()) {
        logError("there is no display to open a window on ({})", SDL_GetError());
        return nullptr;
    }
    const auto [width, height] = size ? *size : sizeThatFits();
    screen->window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           static_cast<int>(width), static_cast<int>(height),
                                           SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (screen->window_) {
        screen->renderer_.reset(
            SDL_CreateRenderer(screen->window_.get(), -1, waitsForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0));
    }
    // Also true if the window itself failed, so one message covers both.
    if (!screen->renderer_) {
        logError("cannot open a window: {}", SDL_GetError());
        return nullptr;
    }
    // This mode applies to quads without a texture; the others blend by the mode that upload()
    // gives their texture.
    SDL_SetRenderDrawBlendMode(screen->renderer_.get(), SDL_BLENDMODE_BLEND);
    return screen;
}

WindowScreen::~WindowScreen() {
    // The renderer goes before its window, and both before SDL_Quit(). The members' own
    // destruction would come too late.
    renderer_.reset();
    window_.reset();
    SDL_Quit();
}

Size WindowScreen::frameSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    // At least 1 x 1, even if SDL cannot tell the size.
    return {std::max(width, 1), std::max(height, 1)};
}

Point WindowScreen::pixelAt(Point mouse) const {
    int width = 0;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    // Half a unit is added to aim at the middle of the mouse's unit. With a window 640 units wide
    // and a frame of 1280 pixels, 10 becomes 10.5 * 2 = 21. The ratio of the widths serves both
    // axes.
    return (mouse + Point(0.5f, 0.5f)) * (frameSize().width / std::max(width, 1));
}

float WindowScreen::dotsPerInch() const {
    float diagonal = 0;
    const int display = SDL_GetWindowDisplayIndex(window_.get());
    const bool told = display >= 0 && SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) == 0;
    // An answer of 0 counts as not told, so the result is always above 0.
    return told && diagonal > 0 ? diagonal : kMonitorDotsPerInch;
}

std::unique_ptr<Texture> WindowScreen::upload(Bitmap bitmap) {
    auto texture = std::make_unique<WindowTexture>();
    texture->handle.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            bitmap.width, bitmap.height));
    if (!texture->handle) {
        logError("cannot make a texture of {} x {}: {}", bitmap.width, bitmap.height, SDL_GetError());
        return nullptr;
    }
    // The last argument is the length of a row in bytes, so the rows must lie in memory without
    // gaps.
    SDL_UpdateTexture(texture->handle.get(), nullptr, bitmap.pixels.data(), bitmap.width * sizeof(Colour));
    SDL_SetTextureBlendMode(texture->handle.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

void WindowScreen::beginFrame() {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, kOpaque);
    SDL_RenderClear(renderer_.get());
}

void WindowScreen::setClip(const Rect& clip) {
    // The quads gathered so far belong under the old clip.
    flush();
    const SDL_Rect pixels{static_cast<int>(clip.x), static_cast<int>(clip.y), static_cast<int>(clip.width),
                          static_cast<int>(clip.height)};
    SDL_RenderSetClipRect(renderer_.get(), &pixels);
}

void WindowScreen::draw(const Texture* texture, const Quad& quad) {
    SDL_Texture* handle = texture ? static_cast<const WindowTexture*>(texture)->handle.get() : nullptr;
    // flush() draws with batchTexture_, so it must run before that changes. The batch holds a bare
    // pointer, so a texture must live until its quads are flushed.
    if (handle != batchTexture_) flush();
    batchTexture_ = handle;

    const auto source = quad.sourceCorners();
    const auto [r, g, b, a] = quad.colour;
    // Two triangles that share the diagonal from corner 0 to corner 2, so a quad adds six
    // vertices.
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        // SDL refuses the whole batch if rounding has put one of these outside the texture.
        const SDL_FPoint inTexture{std::clamp(source[corner].x, 0.0f, 1.0f),
                                   std::clamp(source[corner].y, 0.0f, 1.0f)};
        batch_.push_back({{quad.corners[corner].x, quad.corners[corner].y}, {r, g, b, a}, inTexture});
    }
}

void WindowScreen::flush() {
    if (batch_.empty()) return;
    SDL_RenderGeometry(renderer_.get(), batchTexture_, batch_.data(), static_cast<int>(batch_.size()),
                       nullptr, 0);
    // Clearing keeps the vector's memory for the next batch.
    batch_.clear();
}

void WindowScreen::endFrame() {
    flush();
    SDL_RenderPresent(renderer_.get());
}

}  // namespace engine

/*
 * Drives the game from SDL's event queue. run() measures the time since the last frame and hands
 * it to playFrame(), which passes the waiting events to the director or its input, steps the game
 * and then draws. Mouse positions go through designPoint() first, so the game sees only its own
 * coordinates. The minimised_ flag, set by window events, stops the drawing and slows the loop.
 */
#include "engine/sdl/WindowHost.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Input.h"
#include "engine/sdl/MixerAudio.h"
#include "engine/sdl/WindowScreen.h"

namespace engine {

namespace {

using Seconds = std::chrono::duration<float>;

/// After a stall the game goes on where it was, and does not leap ahead.
constexpr Seconds kLongestStep{0.1f};
/// Waking a little early lets the display's refresh set the pace, where there is one.
constexpr Seconds kWakeEarly{0.001f};
// The longest that a minimised window sleeps for an event. With none, the game still steps, at
// most about four times a second.
constexpr int kMinimisedWaitMs = 250;

/// The host's figure, or else the display's.
float dotsPerInchOf(const WindowScreen& screen, const WindowOptions& options) {
    const float dots = options.dotsPerInch.value_or(screen.dotsPerInch());
    logDebug("the screen has {:g} pixels to the inch", dots);
    return dots;
}

}  // namespace

std::unique_ptr<WindowHost> WindowHost::open(const WindowOptions& options, HttpClient& http,
                                             JavaCaller& java) {
    auto screen = WindowScreen::open(options.title, options.size, options.waitsForDisplay);
    return screen ? std::make_unique<WindowHost>(std::move(screen), options, http, java) : nullptr;
}

// The director is built from the screen, the audio and the clock, so those members must be
// declared before it. They are then also destroyed after it.
WindowHost::WindowHost(std::unique_ptr<WindowScreen> screen, const WindowOptions& options, HttpClient& http,
                       JavaCaller& java)
    : screen_(std::move(screen)),
      audio_(std::make_unique<MixerAudio>(options.resourceFolder)),
      director_({*screen_, *audio_, clock_, http, java, options.resourceFolder, options.writableFolder,
                 dotsPerInchOf(*screen_, options)}) {}

// Defined here because the header only declares WindowScreen and MixerAudio, and deleting them
// needs their full types.
WindowHost::~WindowHost() = default;

void WindowHost::run() {
    auto lastStart = std::chrono::steady_clock::now();
    while (!director_.isQuitting()) {
        // Given no event to fill, SDL leaves the one that ended the wait in the queue, and
        // playFrame() picks it up.
        if (minimised_) SDL_WaitEventTimeout(nullptr, kMinimisedWaitMs);
        const auto start = std::chrono::steady_clock::now();
        // The exchange yields the previous start and stores the new one. After a wait of 250 ms
        // the step is cut to 0.1 s.
        playFrame(std::min<Seconds>(start - std::exchange(lastStart, start), kLongestStep).count());
        // The work already done counts towards the interval: of 16 ms with 5 ms of work, 10 ms are
        // slept. A frame that overran gives a negative time, which returns at once.
        std::this_thread::sleep_for(Seconds(director_.frameInterval()) - kWakeEarly -
                                    (std::chrono::steady_clock::now() - start));
    }
}

void WindowHost::playFrame(float seconds) {
    // Events come before the step, so that input takes effect in the same frame.
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    director_.step(seconds);
    if (minimised_) return;
    director_.draw();
    // What waits for the window to come up, such as a test, looks for this line.
    if (!std::exchange(hasShownAFrame_, true)) logDebug("the window shows its first frame");
}

void WindowHost::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return director_.quit();
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            return handleMouse(event);
        case SDL_KEYDOWN:
            return handleKey(event);
        case SDL_TEXTINPUT:
            return director_.input().typeText(event.text.text);
        case SDL_WINDOWEVENT:
            return handleWindowChange(event);
    }
}

void WindowHost::handleMouse(const SDL_Event& event) {
    Input& input = director_.input();
    if (event.type == SDL_MOUSEMOTION) {
        // Without the left button down, a moving mouse is no finger and is ignored.
        if (event.motion.state & SDL_BUTTON_LMASK)
            input.touchMoved(designPoint({event.motion.x, event.motion.y}));
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const Point point = designPoint({event.button.x, event.button.y});
    if (event.type == SDL_MOUSEBUTTONUP) {
        // A release counts outside the design area too, so a touch that was dragged on to the bars
        // still ends.
        input.touchEnded(point);
    } else if (Rect({}, director_.windowSize()).contains(point)) {  // The bars hide what waits off screen.
        input.touchBegan(point);
    }
}

void WindowHost::handleKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    if (key == SDLK_BACKSPACE) director_.input().pressKey(Key::Backspace);
    // Holding Backspace goes on deleting, while the keys below count once for each press.
    if (event.key.repeat) return;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) director_.input().pressKey(Key::Back);
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) director_.input().pressKey(Key::Return);
}

void WindowHost::handleWindowChange(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            return director_.enterBackground();
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            // SDL also reports a window as shown when it first appears, so this can run with no
            // enterBackground() before it.
            minimised_ = false;
            return director_.enterForeground();
    }
}

// Mouse rows count downwards and design rows upwards, hence the subtraction from the top. With a
// viewport at x 0 with top 480, 320 x 480 in size, and a design of 640 x 960, pixel (80, 120)
// becomes (160, 720). A point on the bars falls outside the design size, which handleMouse()
// relies on.
Point WindowHost::designPoint(Point mouse) const {
    const Point pixel = screen_->pixelAt(mouse);
    const Rect viewport = director_.viewport();
    const Size design = director_.windowSize();
    return {(pixel.x - viewport.x) / viewport.width * design.width,
            (viewport.top() - pixel.y) / viewport.height * design.height};
}

}  // namespace engine

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/SystemClock.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"

union SDL_Event;

namespace engine {

class MixerAudio;
class WindowScreen;

struct WindowOptions {
    std::string title;
    std::string resourceFolder;
    std::string writableFolder;
    /// Without one, a portrait window that fits the display.
    std::optional<Size> size;
    /// Whether showing a frame waits for the display's refresh; a benchmark switches it off.
    bool waitsForDisplay = true;
    /// The screen's pixels to the inch. Without them, the display's.
    std::optional<float> dotsPerInch;
};

/// Runs a game in a window, and holds its director. The mouse is the finger, Escape the back key, and a
/// minimised window is the background.
class WindowHost {
public:
    /// Null, with one error logged, if no window can be opened. `http` and `java` must outlive the host.
    static std::unique_ptr<WindowHost> open(const WindowOptions& options, HttpClient& http, JavaCaller& java);

    WindowHost(std::unique_ptr<WindowScreen> screen, const WindowOptions& options, HttpClient& http,
               JavaCaller& java);
    ~WindowHost();

    bool launch(std::unique_ptr<Application> application) { return director_.launch(std::move(application)); }
    /// Plays frames at the director's pace until the window is closed or the game quits.
    void run();
    /// Handles the waiting events, steps by `seconds` and draws.
    void playFrame(float seconds);

private:
    void handle(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void handleWindowChange(const SDL_Event& event);
    Point designPoint(Point mouse) const;

    std::unique_ptr<WindowScreen> screen_;
    std::unique_ptr<MixerAudio> audio_;
    SystemClock clock_;
    Director director_;
    bool minimised_ = false;
    bool hasShownAFrame_ = false;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/headless/RecordedAudio.h"
#include "engine/headless/ScriptedHttp.h"
#include "engine/headless/ScriptedJava.h"
#include "engine/headless/VirtualClock.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"

namespace engine {

class Screen;
class SoftwareScreen;
struct Bitmap;

/// Someone who watches a headless run on real devices. These must outlive the host.
struct Spectator {
    Screen* screen = nullptr;
    Audio* audio = nullptr;
    /// The host draws nothing by itself; this may.
    std::function<void()> afterStep;
};

struct HeadlessOptions {
    std::string resourceFolder;
    std::string writableFolder;
    /// In pixels. It is also the design size until the application sets another.
    Size frameSize{640, 960};
    float dotsPerInch = kUsualDotsPerInch;
    std::int64_t unixTime = 1'700'000'000;
    Spectator spectator;
};

/// Runs a game with no display, sound card or network, on a virtual clock, so that a run repeats exactly.
/// It holds the director; points are the window's, in design points.
class HeadlessHost {
public:
    /// How long a `move` takes unless it is told.
    static constexpr float kMoveSeconds = 0.1f;

    explicit HeadlessHost(const HeadlessOptions& options);
    ~HeadlessHost();

    /// Launches the application and steps once, so that its first scene is on stage.
    bool launch(std::unique_ptr<Application> application);
    /// Replaces the scene and steps once.
    void show(Ref<Scene> scene);

    void step();
    /// Steps for this long.
    void run(float seconds);

    // Each gesture ends with a step. `director().input()` takes the single events.
    void tap(Point point);
    /// Moves the finger in equal steps, one a frame, and lifts it while it still moves.
    void drag(Point from, Point to, float seconds = 0.25f);
    /// The finger comes down and stays there.
    void press(Point point);
    /// Moves the finger that is down in equal steps, one a frame.
    void move(Point to, float seconds = kMoveSeconds);
    /// Lifts the finger where it is.
    void release();
    void pressKey(Key key);
    void back() { pressKey(Key::Back); }
    void type(std::string_view text);

    /// Draws the present frame. Not for a run on a spectator's screen.
    const Bitmap& render();
    /// Draws the present frame into a PNG file.
    bool screenshot(const std::string& path);

    VirtualClock clock;
    RecordedAudio audio;
    ScriptedHttp http;
    ScriptedJava java;

private:
    std::unique_ptr<SoftwareScreen> screen_;
    std::function<void()> afterStep_;
    Director director_;
    Point finger_;
};

}  // namespace engine

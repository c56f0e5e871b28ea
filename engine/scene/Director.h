#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"

namespace engine {

class Application;
class Audio;
class Clock;
class Files;
class Fonts;
class HttpClient;
class Input;
class JavaCaller;
class Pictures;
class Random;
class Scheduler;
class UserDefaults;
struct Platform;

/// Runs one game: its scenes, its frames and every service. There is one at a time; `director()` gives it.
class Director {
public:
    explicit Director(const Platform& platform);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    /// The window in pixels.
    Size frameSize() const;
    /// The window in points: the design area, which is always shown whole.
    Size windowSize() const;
    void setDesignSize(Size size);
    /// Where the design area lies in the window, in pixels.
    Rect viewport() const;
    /// How long a line of `points` design points is on the screen, in inches.
    float inchesOnScreen(float points) const;
    float frameInterval() const;
    void setFrameInterval(float seconds);

    /// Shows `scene` (the first one too) from the next frame on. The last request wins, and no input reaches
    /// the old scene.
    void replaceScene(Ref<Scene> scene);
    /// The scene on stage; null before the first frame.
    Scene* scene() const;
    bool isChangingScene() const;

    /// Stops and restarts the frames.
    void pause();
    void resume();
    bool isPaused() const;
    /// Asks the host to close the application.
    void quit();
    bool isQuitting() const;

    /// Calls the observers of `name` now (see `Node::observe`).
    void notify(std::string_view name);
    /// Runs `work` on the main thread in the next frame. The one call that any thread may make.
    void post(std::function<void()> work);

    /// Shows a modal box above every scene, with an OK button.
    void showMessage(const std::string& title, const std::string& text);
    /// The same with OK and Cancel; OK runs `onConfirm`. The buttons' picture names are "message_ok" and
    /// "message_cancel".
    void showQuestion(const std::string& title, const std::string& text, std::function<void()> onConfirm);
    /// The parent of the open message boxes.
    Node& overlay() const;

    Files& files() const;
    UserDefaults& userDefaults() const;
    Pictures& pictures() const;
    Fonts& fonts() const;
    /// The bytes of the decoded pictures kept for the screens to come; they fill up to a budget and stay.
    double imageCacheBytes() const;
    /// The game's generator; it starts seeded from the clock.
    Random& random() const;
    Audio& audio() const;
    Clock& clock() const;
    HttpClient& http() const;
    JavaCaller& java() const;
    Input& input() const;
    Scheduler& scheduler() const;

    // For hosts.

    bool launch(std::unique_ptr<Application> application);
    void enterBackground();
    void enterForeground();
    /// One frame: the change of scene, posted work, HTTP answers, then actions and timers.
    void step(float seconds);
    void draw();
    /// The number of frames stepped.
    long frames() const;

private:
    struct State;

    void changeScene();
    void runPostedWork();

    std::unique_ptr<State> state_;
};

/// The director that exists now.
Director& director();
bool hasDirector();

/// The size and the centre of the design area.
Size windowSize();
Point windowCentre();

}  // namespace engine

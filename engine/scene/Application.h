#pragma once

namespace engine {

/// The game as its host sees it. The director owns it, and destroys it after the last scene.
class Application {
public:
    virtual ~Application() = default;

    /// Sets the design size and shows the first scene; false if the game cannot start.
    virtual bool onLaunch() = 0;
    virtual void onBackground() {}
    virtual void onForeground() {}
};

}  // namespace engine

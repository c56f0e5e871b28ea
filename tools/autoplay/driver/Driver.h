#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/Player.h"
#include "driver/Sight.h"
#include "engine/headless/HeadlessHost.h"

class DesktopJava;
class EventLayer;

/// Thrown when the game does not do what the player waits for.
class Stuck : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

struct DriverOptions {
    std::string saveFolder;
    std::string shotFolder = ".";
    /// Empty for the resources of this build.
    std::string resourceFolder;
    Size frameSize{640, 960};
    float dotsPerInch = kUsualDotsPerInch;
    std::int64_t unixTime = 1'700'000'000;
    int seed = 0;
    /// The child in the saves that `prepareSave` writes.
    bool boy = false;
    int age = 12;
    /// A run on a spectator's screen takes no screenshots.
    Spectator spectator;
};

/// Runs the real game headless, with the desktop's Java side, and acts on it as a player does. Whatever waits
/// throws `Stuck` when its patience, in virtual seconds, runs out.
class Driver {
public:
    /// Changes a profile that is about to be saved.
    using ProfileEdit = std::function<void(Player&)>;
    static constexpr float kPatience = 30;

    /// Launches the game, which shows its logo.
    explicit Driver(DriverOptions options);
    /// The resources of this build, which a driver plays with unless told otherwise.
    static std::string builtResources();
    ~Driver();

    /// Ends the game without warning and launches it again on the same save file, `secondsLater`.
    void restart(std::int64_t secondsLater = 0);
    /// The same with other folders, or another window.
    void restartWith(DriverOptions options);

    /// Writes a save of a newly named child, as changed by `edit`, and restarts. The tutorials are seen
    /// and today's login reward is taken, so that nothing interrupts unless `edit` asks for it.
    void prepareSave(const ProfileEdit& edit = {});
    /// The same, and then continues that game from the title.
    void continueWith(const ProfileEdit& edit = {});

    void step() { host().step(); }
    void wait(float seconds) { host().run(seconds); }
    void waitUntil(const std::function<bool()>& condition, std::string_view what, float patience = kPatience);
    void waitForScreen(std::string_view name);
    /// Waits until the `nth` button with this picture can be reached and stands still.
    MenuItem& waitForButton(std::string_view picture, int nth = 0);

    void tap(Point point) { host().tap(point); }
    void tap(const Node& node) { tap(touchPoint(node)); }
    /// Waits for the button and taps it.
    void tap(std::string_view picture, int nth = 0) { tap(waitForButton(picture, nth)); }
    /// Taps the button if it can be reached now.
    bool tryTap(std::string_view picture, int nth = 0);
    void drag(Point from, Point to, float seconds = 0.25f) { host().drag(from, to, seconds); }
    void press(Point point) { host().press(point); }
    void move(Point to) { host().move(to); }
    void release() { host().release(); }
    void back() { host().back(); }
    void type(std::string_view text) { host().type(text); }

    // The Java side's callbacks, each followed by a frame.
    void pay(int productIndex);
    void restore(int productIndex);
    void redeem(int coins);

    /// The event that takes the touches now; null if there is none, or a pop-up covers it.
    static EventLayer* frontEvent();
    /// Makes one move in the front event: taps its text away, or picks an answer (from 0) if there is one.
    void answerEvent(int option = 0);
    /// Taps through events until none is in front.
    void skipEvents(int option = 0);

    /// Draws the screen into NAME.png in the folder for screenshots.
    void shot(const std::string& name);

    static const Player& player();
    HeadlessHost& host() { return *headless; }
    const DriverOptions& options() const { return settings; }
    /// Over all launches.
    long frames() const { return earlierFrames + director().frames(); }

    /// The player's own dice, apart from the game's.
    Random dice;
    /// Any element of a list that is not empty.
    template <class List>
    auto pick(const List& list) {
        return list[dice.below(static_cast<int>(std::size(list)))];
    }

private:
    void launch();

    DriverOptions settings;
    std::unique_ptr<DesktopJava> java;
    std::unique_ptr<HeadlessHost> headless;
    long earlierFrames = 0;
};

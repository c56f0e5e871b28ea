/*
 * Times a run frame by frame and sorts the times by screen. After each step showFrame notices
 * arrivals, draws if needed and files the time under the current screen, together with the latest
 * time of a bare window's frame. figures then picks percentiles from these samples.
 */
#include "tools/bench/FrameTimer.h"

#include <utility>

#include "driver/Sight.h"
#include "engine/sdl/Devices.h"

namespace {

constexpr int kVisitsPerWatchedOne = 24;
constexpr int kFramesPerGlance = 30;
constexpr int kFloorFrames = 100;
constexpr double kMillisecondsPerFloor = 4000;

}  // namespace

void FrameTimer::showFrame() {
    const bool arrived = scene.get() != director().scene();
    const bool leaves = director().isChangingScene();
    if (arrived) arrive();
    // Unwatched visits still draw one frame in thirty, besides those that arrive or leave.
    if (watching || arrived || leaves || director().frames() % kFramesPerGlance == 0) {
        discardWindowEvents();
        director().draw();
    }

    const double time = millisecondsNow() - lastFrameEnd;
    // Swaps in this frame's share of a coming change and takes out the last frame's. If that took
    // 30 ms and this one 50, the change counts as 80.
    const double earlier = std::exchange(leaving, leaves ? time : 0);
    // At the first frame lastFrameEnd is still 0, so its time would reach back to boot.
    const bool isLaunch = director().frames() == 1;
    if (arrived && !isLaunch) current->changes.push_back({earlier + time, floorFrame});
    if (watching && !arrived && !leaves) current->frames.push_back({time, floorFrame});
    refreshFloor();
    // Read after the floor is refreshed, so the time that its process takes is not charged to the
    // next frame.
    lastFrameEnd = millisecondsNow();
}

void FrameTimer::arrive() {
    scene = director().scene();
    current = &screens[screenName()];
    // Watches visits 0, 24, 48 and so on, counted for each screen.
    watching = current->visits++ % kVisitsPerWatchedOne == 0;
}

void FrameTimer::refreshFloor() {
    if (millisecondsNow() < floorDue) return;
    floorFrame = floorFigures(kFloorFrames).at("median");
    floorDue = millisecondsNow() + kMillisecondsPerFloor;
}

Figures FrameTimer::figures() const {
    Figures figures;
    const auto add = [&](const std::string& name, const std::vector<Sample>& samples, double share) {
        if (samples.empty()) return;
        // Ranks by ratio, not by time: 20 ms against a floor of 4 is worse than 24 against 6.
        const Sample sample = percentile(samples, share, &Sample::ratio);
        figures[name] = sample.time;
        figures["floor:" + name] = sample.floor;
    };
    for (const auto& [screen, record] : screens) {
        if (screen.starts_with("engine::"))
            continue;  // The tour's sheets of outfits are no screens of the game.
        add("median:" + screen, record.frames, 0.5);
        add("p99:" + screen, record.frames, 0.99);
        add("change:" + screen, record.changes, 1);
    }
    return figures;
}

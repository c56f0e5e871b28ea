#include "tools/bench/FrameTimer.h"

#include <algorithm>
#include <utility>

#include "driver/Sight.h"
#include "engine/sdl/Devices.h"

namespace {

constexpr int kVisitsPerWatchedOne = 24;
constexpr int kFramesPerGlance = 30;

}  // namespace

void FrameTimer::showFrame() {
    const bool arrived = scene.get() != director().scene();
    const bool leaves = director().isChangingScene();
    if (arrived) arrive();
    if (watching || arrived || leaves || director().frames() % kFramesPerGlance == 0) {
        discardWindowEvents();
        director().draw();
    }

    const double time = millisecondsNow() - lastFrameEnd;
    const double earlier = std::exchange(leaving, leaves ? time : 0);
    const bool isLaunch = director().frames() == 1;
    if (arrived && !isLaunch) current->slowestChange = std::max(current->slowestChange, earlier + time);
    if (watching && !arrived && !leaves) current->frames.push_back(time);
    lastFrameEnd = millisecondsNow();
}

void FrameTimer::arrive() {
    scene = director().scene();
    current = &screens[screenName()];
    watching = current->visits++ % kVisitsPerWatchedOne == 0;
}

Figures FrameTimer::figures() const {
    Figures figures;
    for (const auto& [name, record] : screens) {
        figures["change:" + name] = record.slowestChange;
        if (record.frames.empty()) continue;
        figures["frames:" + name] = static_cast<double>(record.frames.size());
        figures["median:" + name] = percentile(record.frames, 0.5);
        figures["p99:" + name] = percentile(record.frames, 0.99);
    }
    return figures;
}

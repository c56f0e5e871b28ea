#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "tools/bench/Figures.h"

/// Draws the frames of a run and times them, screen by screen. A frame's time is all that passed since the
/// one before: the touch and its save, the step, the drawing, and the test player's own looking.
///
/// A whole game is hours of frames, so only some visits to a screen are watched frame by frame. Of the
/// others, the change of screen is timed, and enough frames are drawn for their pictures to be loaded.
class FrameTimer {
public:
    /// Call after each step.
    void showFrame();

    /// "p99:SCREEN", "median:SCREEN", and "change:SCREEN" for the slowest change to it; and the floor's frame
    /// at the time of each, as "floor:p99:SCREEN" and so on.
    Figures figures() const;

private:
    struct Sample {
        double time = 0;
        double floor = 0;

        double ratio() const { return time / floor; }
    };
    struct Record {
        int visits = 0;
        std::vector<Sample> frames;
        std::vector<Sample> changes;
    };

    void arrive();
    /// A machine's speed drifts with its load and its heat, so the floor is taken anew every few seconds.
    void refreshFloor();

    std::map<std::string, Record> screens;
    Record* current = nullptr;
    engine::Weak<engine::Scene> scene;
    bool watching = false;
    double floorFrame = 0;
    double floorDue = 0;
    double lastFrameEnd = 0;
    /// The time of the frame that asked for the change of screen, if that was not the frame that made it.
    double leaving = 0;
};

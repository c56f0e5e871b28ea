#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/Ease.h"
#include "engine/base/Geometry.h"

namespace engine {

class Node;

/// One after another. If a step removes the node, the instant steps straight after it still run.
Action sequence(std::vector<Action> steps);
/// All at once, until the longest ends.
Action together(std::vector<Action> parts);
Action repeat(Action action, int times);
Action forever(Action action);

/// Moves the actions into a list.
template <class... Actions>
std::vector<Action> actionList(Actions... actions) {
    std::vector<Action> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}
template <class... Rest>
Action sequence(Action first, Rest... rest) {
    return sequence(actionList(std::move(first), std::move(rest)...));
}
template <class... Rest>
Action together(Action first, Rest... rest) {
    return together(actionList(std::move(first), std::move(rest)...));
}

Action wait(float seconds);
Action call(std::function<void()> callback);
/// The callback is given the node that runs the action.
Action call(std::function<void(Node&)> callback);
Action show();
Action hide();
Action place(Point position);
Action removeSelf();

Action moveTo(float seconds, Point position, Ease ease = Ease::Linear);
/// Adds to whatever else moves the node meanwhile.
Action moveBy(float seconds, Point offset, Ease ease = Ease::Linear);
/// Along a cubic Bezier curve from where the node stands; all points are in the parent's coordinates.
Action curveTo(float seconds, Point control1, Point control2, Point end, Ease ease = Ease::Linear);
Action scaleTo(float seconds, float scale, Ease ease = Ease::Linear);
Action scaleTo(float seconds, float scaleX, float scaleY, Ease ease = Ease::Linear);
Action rotateBy(float seconds, float degrees, Ease ease = Ease::Linear);
/// From transparent to opaque, whatever the opacity was.
Action fadeIn(float seconds);
/// From the present opacity to transparent.
Action fadeOut(float seconds);
Action fadeTo(float seconds, int opacity);
/// Turns the node about its upright axis, like a card being flipped.
Action orbit(float seconds, float fromDegrees, float byDegrees);
/// Any other change: `apply` is given the progress, 0 to 1, every frame.
Action tween(float seconds, std::function<void(float)> apply, Ease ease = Ease::Linear);

/// For a sprite: shows each frame (or file) for `secondsEach` and stays on the last.
Action animate(const std::vector<std::string>& frames, float secondsEach);
/// For a progress bar.
Action fillTo(float seconds, float percent);

/// Rings spreading over a sprite as over water. The centre is in the window's points.
struct Ripple {
    int cells = 30;
    Point centre;
    float radius = 0;
    int waves = 1;
    float amplitude = 0;
};
Action ripple(float seconds, const Ripple& shape);

}  // namespace engine

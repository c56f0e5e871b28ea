// The actions that change a node gradually.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/action/Actions.h"
#include "engine/action/Step.h"
#include "engine/nodes/ProgressBar.h"

namespace engine {
namespace {

/// Rounding must not make a half-second step take 31 frames.
constexpr double kTolerance = 1e-4;

/// Notes what `read` gives when it starts, and from then on calls `apply(node, start, progress)` every frame.
template <class Read, class Apply>
class Tween : public CopyableStep<Tween<Read, Apply>> {
public:
    // A duration that is negative or not a number becomes 0, and such a tween finishes on its
    // first turn.
    Tween(float seconds, Ease ease, Read read, Apply apply)
        : seconds_(seconds > 0 ? seconds : 0),
          ease_(ease),
          read_(std::move(read)),
          apply_(std::move(apply)) {}

    bool advance(Turn& turn) override {
        // Read on the first turn and not when the action is made, so a tween in a sequence starts
        // from where the steps before it left the node.
        if (!start_) start_ = read_(turn.node);
        elapsed_ += turn.time;
        const bool finished = elapsed_ >= seconds_ - kTolerance;
        // Hands on only the time past the end: a 0.5 s tween that stood at 0.48 s and gets 0.03 s
        // leaves 0.01 s. The lower bound matters when the tolerance ends it slightly early, as the
        // remainder would be negative.
        turn.time = static_cast<float>(std::max(elapsed_ - seconds_, 0.0));
        // The last call always gets exactly 1. The division happens only while unfinished, which a
        // duration of 0 never is.
        apply_(turn.node, *start_, finished ? 1.0f : eased(ease_, static_cast<float>(elapsed_ / seconds_)));
        // Forgetting the start makes a repeated tween read the node afresh, so a repeated
        // `rotateBy` goes on from the angle it reached.
        if (finished) {
            start_.reset();
            elapsed_ = 0;
        }
        return finished;
    }

private:
    double seconds_;
    Ease ease_;
    Read read_;
    Apply apply_;
    // Passed to `apply_` as an lvalue, so a callback may take it by reference and keep its own
    // state there between frames, as `moveBy` does.
    std::optional<std::invoke_result_t<Read, Node&>> start_;
    double elapsed_ = 0;
};

template <class Read, class Apply>
Action change(float seconds, Ease ease, Read read, Apply apply) {
    return Action(std::make_unique<Tween<Read, Apply>>(seconds, ease, std::move(read), std::move(apply)));
}

/// A change that does not depend on where it starts.
template <class Apply>
Action change(float seconds, Ease ease, Apply apply) {
    // The reader's 0 is a dummy that only fills the start value; the wrapper drops it.
    return change(
        seconds, ease, [](Node&) { return 0; }, [apply](Node& node, int, float t) { apply(node, t); });
}

template <class T>
T mix(T from, T to, float t) {
    // Returns the target itself at the end, because the sum could miss it by a rounding error.
    // Progress outside 0 to 1, as Back gives, extrapolates.
    return t == 1 ? to : from + (to - from) * t;
}

int mixLevel(int from, int to, float t) {
    // Rounds to the nearest level, where a plain cast would cut off: halfway from 0 to 255 is
    // 127.5, which gives 128.
    return static_cast<int>(std::lround(mix<float>(from, to, t)));
}

Point positionOf(Node& node) {
    return node.position();
}

Point scaleOf(Node& node) {
    return {node.scaleX(), node.scaleY()};
}

float rotationOf(Node& node) {
    return node.rotation();
}

void setScale(Node& node, Point scale) {
    node.setScale(scale.x, scale.y);
}

// The water sways along the radius and is still at the rim; it calms towards the end.
Point rippled(const Ripple& shape, Point point, float t) {
    constexpr float kRadiansPerPoint = 0.1f;
    constexpr float kCalmingShare = 0.25f;
    constexpr float kQuietCentre = 40;
    const Point outward = point - shape.centre;
    const float fromRim = shape.radius - outward.length();
    // Leaves points on or beyond the rim alone. A radius of 0 always returns here, so the division
    // by it below is not reached.
    if (fromRim <= 0) return point;
    // Over the whole run the phase gains `waves` full turns. As it also grows inwards from the
    // rim, a crest moves outwards as time passes.
    const float phase = 2 * std::numbers::pi_v<float> * t * shape.waves + fromRim * kRadiansPerPoint;
    // The square weakens the sway towards the rim: halfway out it is a quarter of the full
    // strength. The second factor stays at 1 until t = 0.75, then falls evenly to 0; at t = 0.9 it
    // is 0.4.
    const float strength = std::pow(fromRim / shape.radius, 2.0f) * std::min(1.0f, (1 - t) / kCalmingShare);
    // A unit vector from 40 points outwards, and shorter nearer in: 10 points from the centre its
    // length is 0.25. This avoids a division by zero at the centre and a sudden flip of direction
    // across it.
    const Point direction = outward * (1 / std::max(outward.length(), kQuietCentre));
    return point + direction * (std::sin(phase) * strength * shape.amplitude / 2);
}

}  // namespace

Action wait(float seconds) {
    // Changes nothing, but the tween still counts the time and hands on what is left.
    return change(seconds, Ease::Linear, [](Node&, float) {});
}

Action tween(float seconds, std::function<void(float)> apply, Ease ease) {
    return change(seconds, ease, [apply = std::move(apply)](Node&, float t) { apply(t); });
}

Action moveTo(float seconds, Point position, Ease ease) {
    // Sets the position outright from the noted start, so what other actions do to it meanwhile is
    // overwritten.
    return change(seconds, ease, positionOf, [position](Node& node, Point start, float t) {
        node.setPosition(mix(start, position, t));
    });
}

Action moveBy(float seconds, Point offset, Ease ease) {
    struct Track {
        Point start;
        Point last;
    };
    auto begin = [](Node& node) { return Track{node.position(), node.position()}; };
    return change(seconds, ease, begin, [offset](Node& node, Track& track, float t) {
        // Whatever moved the node since the last frame is added to the start. With an offset of
        // 100 from 0, halfway puts it at 50; if something else then moves it to 60, the start
        // becomes 10, and at t = 0.6 the node goes to 70.
        track.start += node.position() - track.last;
        track.last = track.start + offset * t;
        node.setPosition(track.last);
    });
}

Action curveTo(float seconds, Point control1, Point control2, Point end, Ease ease) {
    return change(seconds, ease, positionOf, [=](Node& node, Point start, float t) {
        // The four weights add up to 1; at t = 0 only the start counts and at t = 1 only the end.
        const float u = 1 - t;
        node.setPosition(start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                         end * (t * t * t));
    });
}

Action scaleTo(float seconds, float scale, Ease ease) {
    return scaleTo(seconds, scale, scale, ease);
}

Action scaleTo(float seconds, float scaleX, float scaleY, Ease ease) {
    return change(seconds, ease, scaleOf, [=](Node& node, Point start, float t) {
        setScale(node, mix(start, {scaleX, scaleY}, t));
    });
}

Action rotateBy(float seconds, float degrees, Ease ease) {
    // The angle is not wrapped here, so turns of more than 360 degrees play in full.
    return change(seconds, ease, rotationOf,
                  [degrees](Node& node, float start, float t) { node.setRotation(start + degrees * t); });
}

Action fadeIn(float seconds) {
    return change(seconds, Ease::Linear,
                  [](Node& node, float t) { node.setOpacity(mixLevel(0, kOpaque, t)); });
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action fadeTo(float seconds, int opacity) {
    return change(
        seconds, Ease::Linear, [](Node& node) { return node.opacity(); },
        [opacity](Node& node, int start, float t) { node.setOpacity(mixLevel(start, opacity, t)); });
}

Action orbit(float seconds, float fromDegrees, float byDegrees) {
    // Keeps the yaw within a single turn, with the sign of the sum: 300 + 120 gives 60, and 0 -
    // 450 gives -90.
    return change(seconds, Ease::Linear,
                  [=](Node& node, float t) { node.setYaw(std::fmod(fromDegrees + byDegrees * t, 360.0f)); });
}

Action animate(const std::vector<std::string>& frames, float secondsEach) {
    std::vector<Action> steps;
    for (const std::string& frame : frames) {
        // The picture is looked up when the action is built, not each time the frame is shown.
        steps.push_back(call([picture = Picture::named(frame)](Node& node) {
            if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setPicture(picture);
        }));
        // The last frame has its wait too, so three frames of 0.1 s take 0.3 s. On a node that is
        // not a sprite only the waits have an effect.
        steps.push_back(wait(secondsEach));
    }
    return sequence(std::move(steps));
}

Action fillTo(float seconds, float percent) {
    // The cast is made once per run and kept with the starting percentage. For any other node the
    // pointer is null, and the action merely takes its time.
    auto begin = [](Node& node) {
        auto* bar = dynamic_cast<ProgressBar*>(&node);
        return std::pair(bar, bar ? bar->percent() : 0.0f);
    };
    return change(seconds, Ease::Linear, begin,
                  [percent](Node&, std::pair<ProgressBar*, float> start, float t) {
                      if (start.first) start.first->setPercent(mix(start.second, percent, t));
                  });
}

Action ripple(float seconds, const Ripple& shape) {
    return change(seconds, Ease::Linear, [shape](Node& node, float t) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite) return;
        // Captures the shape and progress by value, so the function does not depend on this
        // frame's locals.
        const Sprite::Warp warp = [shape, t](Point point) { return rippled(shape, point, t); };
        // The last turn has t at exactly 1, which takes the warp off the sprite.
        sprite->setWarp(shape.cells, t < 1 ? warp : nullptr);
    });
}

}  // namespace engine

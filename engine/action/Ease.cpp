/*
 * Turns even progress into paced progress, with a formula for each kind. BackOut and BounceIn are
 * their opposites run backwards, as 1 - f(1 - t).
 */
#include "engine/action/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;
constexpr float kTwoWayOvershoot = kOvershoot * 1.525f;

// Goes below 0 before it rises to 1: with an overshoot of 1.70158, t = 0.5 gives 0.25 * (1.35079 -
// 1.70158), about -0.088.
float backIn(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

// A fall and three ever lower rebounds, all arcs of one parabola.
float bounceOut(float t) {
    // In this scale the arcs meet at x = 1, 2 and 2.5, where both neighbours give 1, and the last
    // ends at 2.75.
    const float x = t * 2.75f;
    auto arc = [x](float middle, float peak) { return (x - middle) * (x - middle) + peak; };
    if (x < 1) return arc(0, 0);
    if (x < 2) return arc(1.5f, 0.75f);
    if (x < 2.5f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

}  // namespace

float eased(Ease ease, float t) {
    // Makes the end exact whatever the rounding, and holds it for later times.
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::SineOut:
            return std::sin(t * kPi / 2);
        case Ease::BackIn:
            return backIn(t, kOvershoot);
        case Ease::BackOut:
            return 1 - backIn(1 - t, kOvershoot);
        case Ease::BackInOut:
            // Each half is a BackIn at double speed and half height; both give 0.5 in the middle.
            return t < 0.5f ? backIn(2 * t, kTwoWayOvershoot) / 2
                            : 1 - backIn(2 - 2 * t, kTwoWayOvershoot) / 2;
        case Ease::BounceIn:
            return 1 - bounceOut(1 - t);
        case Ease::BounceOut:
            return bounceOut(t);
    }
    return t;
}

}  // namespace engine

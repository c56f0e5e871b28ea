#pragma once

namespace engine {

/// How a change is paced. Back overshoots; Bounce rebounds like a dropped ball.
enum class Ease { Linear, SineOut, BackIn, BackOut, BackInOut, BounceIn, BounceOut };

/// The progress at time `t`, both running from 0 to 1.
float eased(Ease ease, float t);

}  // namespace engine

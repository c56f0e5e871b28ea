#pragma once

#include "core/Prelude.h"

/// Makes a picture leap into view, shake up and down, and settle.
inline Action jolt() {
    constexpr float kStep = 0.1f;
    return sequence(together(fadeIn(kStep), scaleTo(kStep, 1.1f)), moveBy(kStep, {0, -30}),
                    moveBy(kStep, {0, 20}), moveBy(kStep, {0, -10}), moveBy(kStep, {0, 20}),
                    scaleTo(kStep, 1));
}

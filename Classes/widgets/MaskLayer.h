#pragma once

#include "core/Prelude.h"

/// An invisible layer that keeps every touch from the handlers ranked after it.
class MaskLayer : public Layer {
public:
    explicit MaskLayer(int priority) { enableTouch(priority); }

    static Ref<MaskLayer> createWithPriority(int priority) { return make<MaskLayer>(priority); }
};

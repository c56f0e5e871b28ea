#pragma once

#include "core/Names.h"
#include "core/Prelude.h"

/// The dark veil under a pop-up, which keeps every touch from the handlers ranked after it.
class MaskLayercolor : public ColourLayer {
public:
    explicit MaskLayercolor(int priority = Priority::Screen) : ColourLayer(Colours::Veil) {
        enableTouch(priority);
    }

    static Ref<MaskLayercolor> createWithPriority(int priority) { return make<MaskLayercolor>(priority); }
};

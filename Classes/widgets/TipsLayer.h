#pragma once

#include "core/Prelude.h"

/// Shows a hint at the bottom of the screen, and another every eight seconds.
class TipsLayer : public Layer {
public:
    bool init() override;

private:
    void runTips();

    int lastTip = 0;
};

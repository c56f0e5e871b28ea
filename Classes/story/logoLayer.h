#pragma once

#include "core/Prelude.h"

/// The first screen: the logo, which gives way to the title after a moment.
class logoLayer : public Layer {
public:
    static Ref<Scene> scene() { return makeScene<logoLayer>(); }

    bool init() override;

private:
    /// Moves on to the title.
    void updateend();
};

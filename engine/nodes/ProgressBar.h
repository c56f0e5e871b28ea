#pragma once

#include <string>

#include "engine/nodes/Sprite.h"

namespace engine {

/// A picture of which only a share of the width is shown, from its left end. It starts full.
class ProgressBar : public Sprite {
public:
    using Sprite::Sprite;

    static Ref<ProgressBar> named(const std::string& name);

    float percent() const { return percent_; }
    /// Held within 0 to 100.
    void setPercent(float percent);

protected:
    void draw(Painter& painter) const override;

private:
    float percent_ = 100;
};

}  // namespace engine

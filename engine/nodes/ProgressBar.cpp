/*
 * Crops the picture and its target by the same share, so the bar is uncovered rather than
 * squeezed: 25 percent of a width of 200 shows 50.
 */
#include "engine/nodes/ProgressBar.h"

#include <algorithm>

#include "engine/graphics/Painter.h"

namespace engine {

Ref<ProgressBar> ProgressBar::named(const std::string& name) {
    return make<ProgressBar>(Picture::named(name));
}

void ProgressBar::setPercent(float percent) {
    // NaN fails the comparison and becomes 0.
    percent_ = percent > 0 ? std::min(percent, 100.0f) : 0;
}

void ProgressBar::draw(Painter& painter) const {
    auto filledPart = [this](Rect r) { return Rect(r.x, r.y, r.width * percent_ / 100, r.height); };
    painter.drawImage(picture().image, filledPart(picture().area), filledPart({{}, size()}));
}

}  // namespace engine

/*
 * Adds a random tip label at once and then by a repeating timer.
 */
#include "widgets/TipsLayer.h"

#include "core/Chance.h"
#include "core/KaPoint.h"
#include "core/Resources.h"
#include "widgets/Labels.h"

namespace {

constexpr int kTipCount = 9;
constexpr float kSecondsPerTip = 8;

}  // namespace

bool TipsLayer::init() {
    runTips();
    every(kSecondsPerTip, [this] { runTips(); });
    return true;
}

void TipsLayer::runTips() {
    Random& random = reseededRandom();
    // Drawing until the number differs needs at least two tips to end. As lastTip starts at 0, tip
    // 0 never comes first.
    const int previous = lastTip;
    while (lastTip == previous) lastTip = random.below(kTipCount);

    const std::string& text = propertyList(KaPoint::LP("data/tipstrings.plist")).at(lastTip).text();
    Label* tip = add(boldLabel(text, 24, Colours::Brown, {width() - 20, 0}), {middle().x, 50});
    tip->setOpacity(0);
    // This takes 7 seconds, so a tip is gone before the next.
    tip->run(sequence(fadeIn(1), wait(5.0f), fadeOut(1), removeSelf()));
}

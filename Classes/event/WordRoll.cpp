/*
 * Cuts the paragraphs into lines, hangs them all hidden on a dark backdrop that is itself the
 * button, and lets a timer reveal and lift them. The roll does not end by itself; a tap only calls
 * onTap.
 */
#include "event/WordRoll.h"

#include "core/KaPoint.h"
#include "core/Names.h"
#include "event/ScriptRow.h"
#include "widgets/Labels.h"

namespace {

constexpr float kStepSeconds = 0.02f;
constexpr int kStepsPerLine = 30;
constexpr Point kRise{0, 2};

}  // namespace

WordRoll::WordRoll(const TextList& paragraphs, std::function<void()> onTap) : Menu(Priority::OverList) {
    auto* backdrop = add(make<MenuItem>(Sprite::fromFile("white.png", {{}, windowSize()}), std::move(onTap)),
                         windowCentre());
    backdrop->setColour(Colour::black);
    backdrop->setOpacity(0);
    backdrop->run(fadeTo(0.3f, Colours::Veil.a));

    const float stretch = windowSize().height / kDesignGrid.height;
    const Size box{576, 42 * stretch};
    for (const std::string& paragraph : paragraphs) {
        for (const std::string& text : rollLinesOf(paragraph)) {
            auto line = anchored(boldLabel(text, 32, Colour::white, box, Align::Left), kLeft);
            line->setVisible(false);
            // Every line waits at the same spot near the foot and starts to move only once it is
            // revealed.
            rollLines.push_back(backdrop->add(line, {50 * stretch, box.height}));
        }
    }
    every(kStepSeconds, [this] { wordsRoll(); });
}

void WordRoll::wordsRoll() {
    // The first step reveals a line at once, then every 30th does, 0.6 seconds apart. By then the
    // line before has risen 30 * 2 = 60 points, which is the spacing of the lines.
    if (rollTick == 0 && revealedCount < rollLines.size()) rollLines[revealedCount++]->setVisible(true);
    for (std::size_t i = 0; i < revealedCount; ++i)
        rollLines[i]->setPosition(rollLines[i]->position() + kRise);
    rollTick = (rollTick + 1) % kStepsPerLine;
}

/*
 * Builds the title card, rules, result panel, grid offsets and pulsing that several games use;
 * what is put on the screen belongs to that screen.
 */
#include "minigames/GameParts.h"

#include "core/KaPoint.h"
#include "widgets/Buttons.h"
#include "widgets/PopUp.h"

namespace {

constexpr int kTitleZ = 2;
constexpr int kRulesZ = 10;

}  // namespace

void showTitleCard(Node& screen, const std::string& frame, std::function<void()> onGone) {
    const Point centre = windowCentre();
    // Measured to the card's centre: in a window 640 wide it comes from 960 and leaves for -960.
    const float offStage = 1.5f * windowSize().width;
    screen.add(Sprite::named(frame), {offStage, centre.y}, kTitleZ)
        ->run(sequence(moveTo(0.5f, centre, Ease::BackInOut), wait(2),
                       moveTo(0.5f, {-offStage, centre.y}, Ease::BackInOut), call(std::move(onGone))));
}

void showRules(Node& screen, const std::string& picture, std::function<void()> onStart) {
    auto rules = plainButton(KaPoint::LP(picture), [onStart = std::move(onStart)](MenuItem& item) {
        // The button's parent is removed, not just the button, and this happens before the game is
        // told to start.
        item.parent()->remove();
        onStart();
    });
    addButton(screen, rules, windowCentre(), kRulesZ);
    popIn(*rules);
}

Sprite* showResultPanel(Node& screen, float ceiling) {
    // Half the ceiling is the middle of the space below it: a ceiling of 800 puts the panel at
    // 400.
    Sprite* panel = screen.add(Sprite::named(kTallPanel), {windowCentre().x, ceiling / 2});
    panel->add(Sprite::named(KaPoint::LP("christmas/sum_Congratulations.png")), {272, 480});
    popIn(*panel);
    return panel;
}

Point gridOffset(int index, int columns, Size pitch) {
    // Columns must not be 0. Entry 5 of 3 columns falls in row 1, column 2; the row is negated
    // because y grows upwards.
    const int row = index / columns;
    return {static_cast<float>(index % columns) * pitch.width, static_cast<float>(-row) * pitch.height};
}

Action pulse(float secondsEachWay, float scale) {
    // The swell is added, not multiplied: a scale of 0.5 goes to 0.6 and back.
    return forever(sequence(scaleTo(secondsEachWay, scale + 0.1f), scaleTo(secondsEachWay, scale)));
}

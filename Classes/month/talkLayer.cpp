/*
 * Counts seconds until a chatter bubble is due, then picks a random line and side and shows it as
 * a tappable button. A timer does the counting once a second, and a check on every frame places,
 * moves or hides the bubble as the hub's buttons come and go. A tap pays and saves first, then
 * plays the animation, whose last step resets the state so that counting starts again. A `line`
 * that is not empty marks a bubble as open, even while it has no room to show.
 */
#include "month/talkLayer.h"

#include "core/Chance.h"
#include "core/Resources.h"
#include "widgets/Buttons.h"
#include "widgets/Labels.h"

namespace {

constexpr int kSecondsPerBubble = 10;
constexpr int kCoinsPerBubble = 5;
constexpr Colour kChatterColour{100, 100, 100};

/// The bubble's two places beside the child, each with its tail towards the child.
struct Side {
    const char* picture;
    int x;
};
constexpr Side kSides[] = {{"bg_bubble2.png", 458}, {"bg_bubble3.png", 152}};
constexpr int kBubbleY = 400;
/// Room kept between the bubble and any button.
constexpr float kMargin = 4;

}  // namespace

bool talkLayer::init() {
    bubbleMenu = add(make<Menu>());
    for (int side : {0, 1}) bubbleSizes[side] = Sprite::fromFile(kSides[side].picture)->size();
    every(1, [this] { talkUpdate(); });
    everyFrame([this] { keepClear(); });
    return true;
}

void talkLayer::talkUpdate() {
    // The count stops at 10, so `openAlert` runs once, on the tenth tick, and not again until
    // `callfunc1` puts the count back to 0.
    if (bubbleCount < kSecondsPerBubble && ++bubbleCount == kSecondsPerBubble) openAlert();
}

void talkLayer::openAlert() {
    bubbleSide = gameRandom().below(2);
    const Value& lines = propertyList(KaPoint::LP("data/talks.plist"));
    line = lines.at(gameRandom().below(lines.size())).text();
    keepClear();
}

void talkLayer::keepClear() {
    // A popping bubble is left where it is: its animation ends in `callfunc1`, which gives up
    // without resetting anything if the bubble is gone.
    if (line.empty() || popping || (bubble && isFree(bubbleSide))) return;
    if (bubble) bubble->remove();
    bubble = nullptr;
    // Its own side comes first, and 1 - side names the other. With both covered, `line` keeps its
    // text and the next frame tries again.
    for (const int side : {bubbleSide, 1 - bubbleSide}) {
        if (isFree(side)) return showOn(side);
    }
}

bool talkLayer::isFree(int side) const {
    const Size size = bubbleSizes[side];
    const Point centre = KaPoint::spIOS1(kSides[side].x, kBubbleY);
    // The picture grown by the margin all round: a bubble of 200 by 100 tests a box of 208 by 108.
    const Rect box{centre.x - size.width / 2 - kMargin, centre.y - size.height / 2 - kMargin,
                   size.width + 2 * kMargin, size.height + 2 * kMargin};
    for (const auto& sibling : parent()->children()) {
        // The bubble's own menu is a child of this layer, not of the parent, so the bubble is
        // never in its own way.
        if (!dynamic_cast<const Menu*>(sibling.get())) continue;
        for (const auto& item : sibling->children()) {
            if (item->shownBox().intersects(box)) return false;
        }
    }
    return true;
}

void talkLayer::showOn(int side) {
    bubbleSide = side;
    bubble = bubbleMenu->add(plainButton(kSides[side].picture, [this] { pop(); }),
                             KaPoint::spIOS1(kSides[side].x, kBubbleY));
    bubble->add(boldLabel(line, 18, kChatterColour, {184, 0}), {112, 76});
}

void talkLayer::pop() {
    // Further taps during the 0.4 seconds of the animation find the flag set and pay nothing.
    if (std::exchange(popping, true)) return;
    logDebug("真没点到么");
    // The coins are the player's at the tap; the flight only pictures them, and the hub may be left before
    // it ends.
    player->grantFromOutside([](Player& payee) { payee.addGold(kCoinsPerBubble); });
    player->saveSafely();
    bubble->run(sequence(scaleTo(0.2f, 1.3f), scaleTo(0.2f, 0.1f), call([this] { callfunc1(); })));
}

void talkLayer::callfunc1() {
    if (!bubble) return;
    const Point corner{windowSize().width, windowSize().height};
    // Added to the layer and not to the bubble, so that it outlives the bubble, which is removed
    // below.
    Sprite* coinFly = add(Sprite::fromFile("img_+5.png"), bubble->position());
    coinFly->setScale(0.1f);
    coinFly->run(
        sequence(scaleTo(0.2f, 1),
                 curveTo(0.5f, corner - Point(164, 136), corner - Point(200, 136), KaPoint::spIOS1(385, 916)),
                 fadeOut(0.1f), removeSelf()));
    bubble->remove();
    bubble = nullptr;
    // Without this, `keepClear` would open the same bubble again on the next frame.
    line.clear();
    popping = false;
    bubbleCount = 0;
}

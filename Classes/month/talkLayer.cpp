#include "month/talkLayer.h"

#include "core/Chance.h"
#include "core/Resources.h"
#include "widgets/Labels.h"

namespace {

constexpr int kSecondsPerBubble = 10;
constexpr int kCoinsPerBubble = 5;
constexpr Colour kChatterColour{100, 100, 100};

}  // namespace

bool talkLayer::init() {
    enableTouch(Priority::Screen, false);
    every(1, [this] { talkUpdate(); });
    return true;
}

void talkLayer::talkUpdate() {
    if (bubbleCount < kSecondsPerBubble && ++bubbleCount == kSecondsPerBubble) openAlert();
}

void talkLayer::openAlert() {
    const bool onTheRight = gameRandom().below(2) == 0;
    bubble = add(Sprite::fromFile(onTheRight ? "bg_bubble2.png" : "bg_bubble3.png"),
                 KaPoint::spIOS1(onTheRight ? 458 : 152, 400));
    const Value& lines = propertyList(KaPoint::LP("data/talks.plist"));
    bubble->add(boldLabel(lines.at(gameRandom().below(lines.size())).text(), 18, kChatterColour, {184, 0}),
                {112, 76});
}

bool talkLayer::onTouchBegan(const Touch& touch) {
    if (!bubble || !bubble->contains(touch.location)) return true;
    logDebug("真没点到么");
    bubble->run(sequence(scaleTo(0.2f, 1.3f), scaleTo(0.2f, 0.1f), call([this] { callfunc1(); })));
    return true;
}

void talkLayer::callfunc1() {
    if (!bubble) return;
    const Point corner{windowSize().width, windowSize().height};
    Sprite* coinFly = add(Sprite::fromFile("img_+5.png"), bubble->position());
    coinFly->setScale(0.1f);
    coinFly->run(
        sequence(scaleTo(0.2f, 1),
                 curveTo(0.5f, corner - Point(164, 136), corner - Point(200, 136), KaPoint::spIOS1(385, 916)),
                 fadeOut(0.1f), call([this, coinFly] { callfunc2(*coinFly); })));
    bubble->remove();
    bubble = nullptr;
    bubbleCount = 0;
}

void talkLayer::callfunc2(Node& coinFly) {
    coinFly.remove();
    player->addGold(kCoinsPerBubble);
    player->saveSafely();
}

/*
 * Runs the close of a game as a timed chain: the prologue's lines appear one after another on a
 * white page, fade together, and give way to the ending that chooseEnding picks from the rows and
 * the player. When that event finishes, the player is rewarded and saved, the logo is shown and
 * the title opens.
 */
#include "story/EndLayer.h"

#include "core/Screens.h"
#include "story/Appear.h"
#include "story/EndingChoice.h"
#include "widgets/Backdrop.h"
#include "widgets/PopUp.h"

namespace {

constexpr float kWhiteningSeconds = 0.5f;
constexpr float kLineFade = 1.5f;
constexpr float kReadingSeconds = 1.8f;

constexpr int kEndingBonus = 1000;
constexpr int kEventZ = 0;
constexpr int kFrontZ = 100;

}  // namespace

bool EndLayer::init() {
    beforeAnimation();
    return true;
}

void EndLayer::beforeAnimation() {
    page = add(make<ColourLayer>(Colour::white));
    page->setOpacity(0);
    page->run(fadeIn(kWhiteningSeconds));
    // The first line waits for the page to whiten. With 3.3 seconds to a line, the four begin to
    // fade out after about 13.7 seconds.
    showLine(100, &EndLayer::callfun2, kWhiteningSeconds);
}

void EndLayer::callfun2() {
    showLine(34, &EndLayer::callfun4);
}

void EndLayer::callfun4() {
    showLine(-34, &EndLayer::callfun5);
}

void EndLayer::callfun5() {
    showLine(-100, &EndLayer::callfun3);
}

void EndLayer::showLine(int rise, void (EndLayer::*next)(), float delay) {
    // The picture's number comes from the lines shown so far, so the order of the calls decides
    // which text stands at which height.
    const std::string picture = KaPoint::LP(fmt::format("end_{}.png", lines.size() + 1));
    lines.push_back(appear(*page, picture, windowCentre() + Point(0, rise),
                           sequence(wait(delay), fadeIn(kLineFade), wait(kReadingSeconds),
                                    call([this, next] { (this->*next)(); }))));
}

void EndLayer::callfun3() {
    for (Sprite* line : lines) line->run(fadeOut(kLineFade));
    after(kLineFade, [this] { callfun6(); });
}

void EndLayer::callfun6() {
    addBackground(*this, "bg_home.png");
    playEvent(checkEnd(), kEventZ);
}

int EndLayer::checkEnd() {
    gameManager->readEndEvent();
    return chooseEnding(gameManager->endingRows, *player);
}

void EndLayer::onEventFin(ScriptedEvent&) {
    // A player who has been paid before goes straight to the logo; otherwise the pop-up comes
    // first and its callback leads there.
    if (player->isEnd == 1) {
        onEndAlert();
    } else {
        add(PopUp::withPicture(KaPoint::LP("pop_sb_2.png"), [this] { onEndAlert(); }), kFrontZ);
    }
    player->saveProfile();
}

void EndLayer::onEndAlert() {
    // The logo takes three seconds, so the payment and the save below are done before the title
    // opens.
    appear(*this, "logotarvex.png", windowCentre(),
           sequence(fadeIn(1), wait(2), call([this] { endCallF(); })), kFrontZ);
    // isEnd is both the test and the mark, so the bonus is paid once, while twiceGame rises at
    // every ending.
    if (player->isEnd != 1) {
        player->isEnd = 1;
        player->addGold(kEndingBonus);
    }
    player->twiceGame = saturatingAdd(player->twiceGame, 1);
    player->saveProfile();
}

void EndLayer::endCallF() {
    Screens::openTitle();
}

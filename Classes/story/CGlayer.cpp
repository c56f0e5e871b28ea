/*
 * Plays the opening as a chain in which the end of one step starts the next: a scripted event
 * reports to onEventFin, and a picture's action sequence ends in a call to the next callfunc.
 * `background` holds the current backdrop and is replaced as the tale gives way to the star and
 * the star to the choice. While the choice is open, an idle timer and the menu's enabled state
 * work together, so that a reminder and a choice cannot overlap. The choice writes the child's sex
 * to the player, and the last event hands over to the naming scene.
 */
#include "story/CGlayer.h"

#include "core/Screens.h"
#include "story/Appear.h"
#include "story/createIdentityScene.h"
#include "widgets/Buttons.h"
#include "widgets/Jolt.h"

namespace {

constexpr int kTaleEvent = 33;
constexpr int kIntroductionEvent = 34;
constexpr int kReminderEvent = 3400001;
constexpr int kFirstWordsEvent = 35;
constexpr int kWalkHomeEvent = 37;

constexpr int kGlowZ = -1;
constexpr int kPortraitZ = 2;
constexpr int kSparksZ = 3;
constexpr int kEventZ = 10;
constexpr int kOfferZ = 100;

constexpr int kBoyTag = 1;
constexpr int kGirlTag = 2;
constexpr Point kBoyPlace{220, 556};
constexpr Point kGirlPlace{552, 556};
constexpr Size kTouchArea{258, 580};
constexpr int kSparksY = 248;

constexpr float kPanSeconds = 33;
constexpr float kPortraitFade = 1.3f;
constexpr float kChosenFade = 0.5f;
constexpr int kSecondsBeforeReminder = 5;

}  // namespace

bool CGlayer::init() {
    playEvent(kTaleEvent, kEventZ);
    const float middleY = windowCentre().y;
    background = add(Sprite::fromFile("map/bg_100.jpg"), {0, middleY});
    background->setAnchor(kLeft);
    background->setOpacity(0);
    // The picture is held by its left edge, so moving it left by its surplus width ends with its
    // right edge on the window's. A picture 1000 wide in a window 640 wide would travel to x =
    // -360.
    const int overhang = truncateToInt(background->width() - windowSize().width);
    background->run(sequence(wait(1), together(fadeIn(1), moveTo(kPanSeconds, {-overhang, middleY}))));
    return true;
}

void CGlayer::onEventFin(ScriptedEvent& event) {
    switch (event.eventID) {
        case kTaleEvent:
            // The pan may still be running here. The picture is taken away by callfunc1 once the
            // fade is over, so it does not vanish at a stroke.
            background->run(sequence(fadeOut(1), call([this] { callfunc1(); })));
            return gameManager->audio->stopMusic();
        case kIntroductionEvent:
        case kReminderEvent:
            // Both events lead back to the same wait, so the reminder returns every five idle
            // seconds until a child is tapped.
            return waitForChoice();
        case kFirstWordsEvent:
            return playEvent(kWalkHomeEvent, kEventZ);
        case kWalkHomeEvent:
            return director().replaceScene(createIdentityScene::scene());
    }
}

void CGlayer::callfunc1() {
    background->remove();
    background = appear(*this, "thr1.png", {windowCentre().x, windowSize().height * 0.55f},
                        sequence(wait(1), fadeIn(2), wait(2), call([this] { callfunc2(); })));
}

void CGlayer::callfunc2() {
    background->run(sequence(fadeOut(1), call([this] { callfunc3(); })));
}

void CGlayer::callfunc3() {
    background->remove();
    background = appear(*this, "map/bg_101.jpg", windowCentre(), fadeIn(1));
    // This assignment starts the list afresh, so it must come before addChildren and
    // addChoiceMenu, which append to it.
    fadingList = {background};
    addChildren();
    addChoiceMenu();
    // The streams stay out of fadingList because they are removed at once when the child is
    // chosen.
    sparks = {
        background->add(make<Particles>("textures/snowleft.plist"), {kGirlPlace.x, kSparksY}, kSparksZ),
        background->add(make<Particles>("textures/snowright.plist"), {kBoyPlace.x, kSparksY}, kSparksZ)};
}

void CGlayer::addChildren() {
    Sprite* boy = appear(*background, "cgboy_1.png", kBoyPlace, fadeIn(kPortraitFade), kPortraitZ);
    Sprite* girl = appear(*background, "cggirl_1.png", kGirlPlace, fadeIn(kPortraitFade), kPortraitZ);
    Sprite* boyGlow = appear(*boy, "cgboybg.png", {}, fadeIn(kPortraitFade), kGlowZ);
    // The introduction hangs on the girl's glow alone, so it starts once, after 0.8 seconds, while
    // the portraits are still fading in.
    Sprite* girlGlow =
        appear(*girl, "cggirlbg.png", {}, sequence(fadeIn(0.8f), call([this] { callfunc4(); })), kGlowZ);
    for (Sprite* glow : {boyGlow, girlGlow}) {
        glow->setPosition({boy->middle().x, boyGlow->middle().y});
        glow->run(forever(sequence(scaleTo(3, 1.1f), scaleTo(3, 0.9f))));
    }
    fadingList.insert(fadingList.end(), {girl, girlGlow, boy, boyGlow});
}

void CGlayer::addChoiceMenu() {
    choiceMenu = background->add(make<Menu>());
    // Taps must wait until the introduction has ended; waitForChoice opens the menu.
    choiceMenu->setEnabled(false);
    for (const auto& [tag, position] : {std::pair(kBoyTag, kBoyPlace), std::pair(kGirlTag, kGirlPlace)}) {
        // Both areas share one callback, which tells the children apart by the tag.
        auto area = invisibleButton(kTouchArea, [this](MenuItem& sender) { functionSelect(sender); });
        choiceMenu->add(area, position)->setTag(tag);
    }
    fadingList.push_back(choiceMenu);
}

void CGlayer::callfunc4() {
    playEvent(kIntroductionEvent, kEventZ);
}

void CGlayer::waitForChoice() {
    choiceMenu->setEnabled(true);
    idleTimer = every(1, [this] { updateSelect(); });
}

void CGlayer::updateSelect() {
    // Four ticks pass without effect; the fifth clears the count, stops the timer and plays the
    // reminder.
    if (++idleSeconds < kSecondsBeforeReminder) return;
    idleSeconds = 0;
    idleTimer.cancel();
    // A finger that is on a child already must not choose while the reminder plays.
    choiceMenu->setEnabled(false);
    playEvent(kReminderEvent, kEventZ);
}

void CGlayer::functionSelect(const MenuItem& sender) {
    // Drops a tap that is delivered after the menu was disabled, be it by the reminder or by an
    // earlier choice.
    if (!choiceMenu->isEnabled()) return;
    idleSeconds = 0;
    idleTimer.cancel();
    const bool wantsBoy = sender.tag() == kBoyTag;
    // Without Ntb at 1 the boy is offered instead of chosen: childSex stays as it was, the menu
    // stays enabled and the timer stays stopped.
    if (wantsBoy && player->Ntb != 1) {
        add(Screens::makeBoyOffer(), kOfferZ);
        return;
    }
    choiceMenu->setEnabled(false);
    player->childSex = wantsBoy ? kMale : kFemale;
    for (Node* node : fadingList) node->run(fadeOut(kChosenFade));
    // The exchange empties the member before the nodes are removed, so it keeps no pointers to
    // them.
    for (Node* stream : std::exchange(sparks, {})) stream->remove();
    // The delay equals the fade, so the grove appears once the choice has faded out.
    after(kChosenFade, [this] { callfunc5(); });
}

void CGlayer::callfunc5() {
    appear(*this, "map/bg_19.jpg", windowCentre(), sequence(jolt(), call([this] { callfunc6(); })));
}

void CGlayer::callfunc6() {
    playEvent(kFirstWordsEvent, kEventZ);
}

/*
 * Stages the hunt that Battle calculates. Turns are not a loop but a chain: each animation ends in
 * a callback that starts the next step, from the child's banner and sword to the blow, the
 * monster's answer and back. Health changes at the moment of a blow, and the screen catches up
 * afterwards. A tap anywhere is read according to the current state. Steps of the chain go through
 * onward, so that nothing carries on once getOverCallback has ended the hunt.
 */
#include "minigames/battle/playMonsterScene.h"

#include <array>
#include <utility>

#include "core/Screens.h"
#include "widgets/Backdrop.h"
#include "widgets/Buttons.h"
#include "widgets/Jolt.h"
#include "widgets/Labels.h"

namespace {

constexpr int kBattleOverEvent = 6;

// Higher numbers stand in front: the flash covers the notices, and the closing event covers
// everything the scene adds itself.
constexpr int kFieldZ = 1;
constexpr int kGuideZ = 3;
constexpr int kMarkZ = 10;
constexpr int kNoticeZ = 20;
constexpr int kFlashZ = 30;
constexpr int kEventZ = 999;
/// The turn's banner, which the end of the hunt takes away wherever it is.
constexpr int kBannerTag = 1;

constexpr int kStripY = 160;
constexpr int kSwordY = 175;

constexpr DigitFont kAttackDigits{"explore_num_2.png", {24, 40}};
constexpr DigitFont kDefenceDigits{"explore_num_3.png", {24, 40}};
constexpr DigitFont kDamageDigits{"explore_num_4.png", {40, 56}};
constexpr Colour kRed{255, 0, 0};
constexpr Colour kYellow{255, 255, 0};

// One entry for each page. The tutorial ends by the size of this array, so pages can be added or
// dropped here alone.
constexpr std::array bufguide = {
    "Tap the yellow area when the sword is moving to attack;",
    "when the sword lands on the red area it is a critical attack;",
    "when the sword lands on the yellow area it is a normal attack;",
    "when the sword lands on the purple area, the attack will miss.",
};

Point monsterPanelPlace() {
    return KaPoint::spIOS1(320, 265);
}

// Just out of sight for a node placed by its middle: one 400 wide gets x = -200, with its right
// edge at 0.
Point beyondLeft(const Node& node, float y) {
    return {-node.width() / 2, y};
}

Point beyondRight(const Node& node, float y) {
    return {windowSize().width + node.width() / 2, y};
}

/// A point of a node, in fractions of its size.
Point within(const Node& node, float across, float up) {
    return {node.width() * across, node.height() * up};
}

}  // namespace

// Building the screen.

bool playMonsterScene::init() {
    addScenery();
    if (!checkMonsterTable(gameManager->monsterRows)) {
        // Put off until init has returned. The battle stays empty on this path, so nothing that
        // reads it may run; finishWeek does not.
        after(0, [this] { finishWeek(); });
        return true;
    }
    battle.emplace(
        Fighter{.attack = player->getAttack(), .defence = player->getDefense(), .maxHealth = player->getHP()},
        gameManager->monsterRows);
    setTouchPriority(Priority::OverPopUp);
    addStrip();
    addMonster();
    addChildPanel();
    // Fills the nodes made by addStrip and addMonster, so it has to come after them.
    intsetData();
    // A player new to the hunt gets the clock only after the tutorial, so reading it costs no
    // time.
    if (player->adventureGuide == 1) startHuntClock();

    playMusic(Music::Battle);
    monsterPicture->run(sequence(wait(0.5f), fadeIn(0.4f), call([this] { slidePanelsIn(); })));
    return true;
}

void playMonsterScene::addScenery() {
    addBackground(*this, kBackground);
    // Two clouds stand side by side and drift one width left and back. The second moves in as the
    // first moves out, so the stretch they cover at the start never shows a gap.
    for (const float place : {0.0f, 1.0f}) {
        Sprite* cloud = add(anchored(Sprite::named("map/explore_bg_cloud.png"), kLeft));
        cloud->setPosition({place * cloud->width(), windowCentre().y});
        cloud->run(forever(sequence(moveBy(10, {-cloud->width(), 0}), moveBy(10, {cloud->width(), 0}))));
    }
    add(anchored(Sprite::named("tip.png"), kBottom), {windowCentre().x, 0});
    // The reminder to tap stands on the foot of the screen, low enough to stay whole under the box in which
    // the hunt's last words are spoken, on the shortest window too.
    add(anchored(Sprite::named("explore_tap.png"), kBottom), {windowCentre().x, 0});
    hitFlash = add(Sprite::named("explore_bg_blood.png"), windowCentre(), kFlashZ);
    hitFlash->setVisible(false);
}

void playMonsterScene::addStrip() {
    Sprite* strip = add(Sprite::named("explore_bg_3.png"), {windowCentre().x, kStripY}, kFieldZ);
    attackButton =
        strip->add(make<Menu>())
            ->add(anchored(plainButton("explore_bg_4.png", [this] { menuCloseCallback(); }), kLeft),
                  {Battle::kYellowLeft, 60});
    // Enabled only while the sword is moving, from ybAction until the blow.
    attackButton->setEnabled(false);
    redZone = add(anchored(Sprite::named("explore_bg_5.png"), kLeft), kFieldZ);
    // A child of the scene, not of the strip, so that its x can be compared directly with the red
    // zone and the yellow limits.
    sword = add(Sprite::named("explore_accatck.png"), {0, kSwordY}, kFieldZ);
}

void playMonsterScene::addMonster() {
    monsterPicture = add(make<Sprite>(), KaPoint::spIOS1(328, 508), kFieldZ);
    // The picture has no file yet and stays transparent until the entrance fades it in.
    monsterPicture->setOpacity(0);
    monsterPanel = add(Sprite::named("explore_bg_2.png"), kFieldZ);
    monsterPanel->setPosition(beyondLeft(*monsterPanel, monsterPanelPlace().y));
    monsterName = monsterPanel->add(plainLabel("", 24, kYellow), {80, 53});
    monsterGauge = monsterPanel->add(make<HealthGauge>("explore_blood_3.png", 2), {256, 20});
}

void playMonsterScene::addChildPanel() {
    childPanel = add(Sprite::named("explore_bg_1.png"), kFieldZ);
    childPanel->setPosition(beyondRight(*childPanel, KaPoint::spIOS1(320, 895).y));
    childGauge = childPanel->add(make<HealthGauge>("explore_blood_1.png", 4), {408, 52});
    childGauge->showFigures(battle->child);
    // A second bar on the same spot, shown in place of the first while a blow drains it.
    childHitBar = childGauge->add(ProgressBar::named("explore_blood_2.png"));
    childHitBar->setVisible(false);

    const std::string head = gameManager->AddBoy(fmt::format("explore_tx_{}.png", player->getAgeGroup()));
    childPanel->add(Sprite::named(head), {78, 82});
    childPanel->add(digits(battle->child.attack, kAttackDigits, kBottomLeft), {402, 82});
    childPanel->add(digits(battle->child.defence, kDefenceDigits, kBottomLeft), {548, 82});
    childPanel->add(boldLabel(player->name, 28), {240, 102});
}

// Shows the battle's current monster, at the start and after each nextMonster. The picture's
// opacity is left alone, so the caller still has to fade it in.
void playMonsterScene::intsetData() {
    const Monster& monster = battle->monster;
    monsterPicture->setFile(fmt::format("explore_monster{}.png", getMonsterNum()));
    monsterName->setText(monster.name);
    monsterGauge->bar->setPercent(100);
    monsterGauge->showFigures(monster);
    redZone->setPosition({monster.redLeft, kStripY});
    // Only the width follows the monster; the height stays that of the picture.
    redZone->setSize({monster.redWidth, redZone->height()});
}

void playMonsterScene::slidePanelsIn() {
    monsterPanel->run(moveTo(0.5f, monsterPanelPlace(), Ease::BackOut));
    childPanel->run(moveTo(0.5f, {windowCentre().x, childPanel->position().y}, Ease::BackOut));
    // The turn begins while the panels are still sliding; nothing waits for them.
    if (player->adventureGuide == 1) {
        roundSelfAction();
    } else {
        insetGuide();
    }
}

// The order of the tests decides what a tap means: a guide page first, then the reward, and
// otherwise a blow. While a new guide page fades in, guideWaiting is false and the tap falls
// through to the attack button, which is still disabled then.
bool playMonsterScene::onTouchBegan(const Touch&) {
    if (guideWaiting) {
        nextGuide();
    } else if (killPopUp) {
        oneMonsterDidRward();
    } else {
        attackButton->activate();
    }
    return true;
}

// The tutorial.

void playMonsterScene::insetGuide() {
    setTouchEnabled(true);
    guideWaiting = true;
    // Over the middle of the sword's strip, which keeps its height on a window of any size.
    guidePanel =
        add(NineSlice::named("explore_explain.png", {480, 100}), {windowCentre().x, kStripY}, kGuideZ);
    guideLabel = guidePanel->add(
        boldLabel(bufguide.front(), 24, Colours::Cream, {440, 200}, Align::Centre, VerticalAlign::Centre),
        guidePanel->middle());
}

void playMonsterScene::nextGuide() {
    // Cleared first, so that a hasty second tap cannot skip the page that is fading in.
    guideWaiting = false;
    // The first page is already showing, so with four pages the fourth tap brings the index to 4
    // and ends the tutorial.
    if (++guideIndex == bufguide.size()) {
        guidePanel->remove();
        // Saved at once, so that the tutorial is not shown again even if this hunt is broken off.
        player->adventureGuide = 1;
        player->saveProfile();
        startHuntClock();
        roundSelfAction();
        return;
    }
    guideLabel->setText(bufguide[guideIndex]);
    // The text waits for guideCallback, which shows it once the panel has faded in and then
    // accepts the next tap.
    guideLabel->setVisible(false);
    guidePanel->setOpacity(0);
    guidePanel->run(sequence(wait(0.3f), fadeIn(0.3f), call([this] { guideCallback(); })));
}

void playMonsterScene::guideCallback() {
    guideLabel->setVisible(true);
    guideWaiting = true;
}

// The time of the fight.

void playMonsterScene::startHuntClock() {
    huntClock = after(Battle::kHuntSeconds, [this] { timeUp(); });
}

// May strike at any point of a turn, so it halts the sword and clears the reward notice itself. If
// that notice was open, its monster is beaten but not yet collected, and stopInTime makes up for
// it.
void playMonsterScene::timeUp() {
    attackButton->setEnabled(false);
    sword->stopActions();
    // The pointer is emptied along with the removal, because onTouchBegan takes a set pointer for
    // an open notice.
    if (killPopUp) std::exchange(killPopUp, nullptr)->remove();
    const bool won = battle->stopInTime(player->monsterGetNum);
    getOverCallback(won ? DieTypes::Won : DieTypes::ChildLost);
}

// Wraps a step so that it is dropped when the hunt has ended meanwhile. Without it, a mark still
// fading when the time runs out would start another turn behind the closing event.
Action playMonsterScene::onward(std::function<void()> step) {
    return call([this, step = std::move(step)] {
        if (!huntOver) step();
    });
}

// The child's turn.

void playMonsterScene::announce(const std::string& picture, float pause, std::function<void()> then) {
    playEffect(Effect::Prize);
    const Point centre = windowCentre();
    Sprite* banner = add(Sprite::named(KaPoint::LP(picture)), kNoticeZ);
    banner->setTag(kBannerTag);
    banner->setPosition(beyondRight(*banner, centre.y));
    // The next step comes after 0.2 + 1 + 0.2 seconds and the pause: 1.4 for the child's banner,
    // 2.4 for the monster's.
    banner->run(sequence(moveTo(0.2f, centre, Ease::BounceOut), wait(1),
                         moveTo(0.2f, beyondLeft(*banner, centre.y), Ease::BounceIn), wait(pause),
                         onward(std::move(then)), removeSelf()));
}

void playMonsterScene::roundSelfAction() {
    // Asked before each of the child's turns, which also covers a new monster that neither side
    // can get the better of. It counts as a defeat.
    if (battle->isStalemate()) {
        getOverCallback(DieTypes::ChildLost);
    } else {
        announce("explore_self.png", 0, [this] { ybAction(); });
    }
}

void playMonsterScene::ybAction() {
    setTouchEnabled(true);
    attackButton->setEnabled(true);
    const Point start{0, kSwordY};
    const auto seconds = static_cast<float>(battle->monster.sweepSeconds);
    sword->setPosition(start);
    // The sword crosses the whole window and jumps back to the left. With 2 seconds and a window
    // 640 wide it makes 320 points a second, so it spends 1 second over the yellow stretch of 160
    // to 480.
    sword->run(forever(sequence(moveTo(seconds, {windowSize().width, kSwordY}), place(start))));
}

void playMonsterScene::menuCloseCallback() {
    // Shut before anything else, so that a turn has one blow only.
    attackButton->setEnabled(false);
    setTouchEnabled(false);
    // Halted before its position is read, so that the sword is seen resting where the blow was
    // judged.
    sword->stopActions();

    const Strike strike = battle->strikeMonster(sword->position().x);
    // Only the bar moves now; the figures wait until the mark has gone.
    if (strike.type != AttackTypes::Miss) monsterGauge->showBar(battle->monster);
    playEffect(Effect::ChildBlow);
    // Left and back by the same distance, so the picture ends where it began. It shakes on a miss
    // too.
    monsterPicture->run(sequence(moveBy(0.1f, {-20, 0}), moveBy(0.1f, {20, 0})));
    attackMonsterAction(strike);
}

void playMonsterScene::attackMonsterAction(const Strike& strike) {
    // Carries the turn onwards and must be run by one sprite only, or the monster would answer
    // twice. That is why the damage number below merely removes itself.
    Action goOn = sequence(onward([this] { monsterMoveCallback(); }), removeSelf());
    if (strike.type == AttackTypes::Miss) {
        logDebug("MISS");
        add(Sprite::named("explore_img_3.png"), KaPoint::spIOS1(320, 490), kMarkZ)
            ->run(sequence(together(moveBy(0.5f, {0, 10}), fadeOut(0.6f)), std::move(goOn)));
        return;
    }
    const bool critical = strike.type == AttackTypes::Critical;
    logDebug("{}", critical ? "暴击" : "普通攻击");
    add(Sprite::named(critical ? "explore_img_2.png" : "explore_img_1.png"), KaPoint::spIOS1(350, 500),
        kMarkZ)
        ->run(sequence(moveBy(0.1f, {-30, -20}), fadeOut(0.2f), wait(1.1f), std::move(goOn)));
    // Gone after 0.3 + 0.5 + 0.5 = 1.3 seconds, just before the mark hands over the turn at 1.4.
    add(digits(strike.damage, kDamageDigits, kBottomLeft), KaPoint::spIOS1(270, 450), kMarkZ)
        ->run(sequence(wait(0.3f), moveBy(0.5f, {0, 40}), fadeOut(0.5f), removeSelf()));
}

void playMonsterScene::monsterMoveCallback() {
    // The figures of a beaten monster are left as they are until jsShow.
    if (battle->isMonsterBeaten()) {
        showDie();
    } else {
        monsterGauge->showFigures(battle->monster);
        roundPncAction();
    }
}

// The monster's turn.

void playMonsterScene::roundPncAction() {
    announce("explore_pnc.png", 1, [this] { attacPlayAction(); });
}

void playMonsterScene::attacPlayAction() {
    playEffect(Effect::MonsterBlow);
    Fighter& child = battle->child;
    logDebug("currPlay_blood  {}", child.health);
    const int damage = child.suffer(battle->monster.attack);
    logDebug("losePlayblood  {}", damage);
    logDebug("currPlay_blood  {}", child.health);
    // The percentage is cut downwards, so 100 means that the child has lost nothing in the whole
    // hunt. Then there is no wound to show and the turn passes straight back.
    if (child.healthPercent() >= 100) {
        roundSelfAction();
        return;
    }
    hitFlash->setVisible(true);
    hitFlash->setOpacity(100);
    monsterPicture->run(jolt());
    // The ordinary bar steps aside while the other one drains to the new level; attacPlayCallback
    // swaps them back.
    childGauge->bar->setVisible(false);
    childHitBar->setVisible(true);
    childHitBar->run(sequence(fillTo(0.3f, static_cast<float>(child.healthPercent())),
                              onward([this] { attacPlayCallback(); })));
}

void playMonsterScene::attacPlayCallback() {
    childGauge->showFigures(battle->child);
    // Comes before the bars are swapped back, since a beaten child gets no further turn.
    if (battle->child.health <= 0) {
        getOverCallback(DieTypes::ChildLost);
        return;
    }
    // Brought to the level of the drained bar before it reappears, so the swap does not show as a
    // jump.
    childGauge->showBar(battle->child);
    childGauge->bar->setVisible(true);
    childHitBar->setVisible(false);
    hitFlash->run(fadeOut(0.5f));
    roundSelfAction();
}

// A monster is beaten.

void playMonsterScene::showDie() {
    // Made transparent rather than removed, because the next monster uses the same sprite.
    monsterPicture->setOpacity(0);
    add(Sprite::named("monster_03.png"), monsterPicture->position(), kFlashZ)
        ->run(sequence(wait(0.5f), together(fadeOut(1), moveBy(1, KaPoint::spIOS1(0, 900))), wait(0.8f),
                       onward([this] { jsShow(); }), removeSelf()));
    monsterPanel->run(moveBy(0.3f, {-windowCentre().x - monsterPanel->width(), 0}));
}

void playMonsterScene::jsShow() {
    // Touches have been off since the blow; the tap that takes the reward needs them again.
    setTouchEnabled(true);
    monsterGauge->showFigures(battle->monster);
    // Setting this pointer is what sends the next tap to oneMonsterDidRward. The coins reach the
    // purse with that tap, or through stopInTime if the clock is faster.
    killPopUp = addNotice();
    killPopUp->add(Sprite::named("explore_pop_title.png"), within(*killPopUp, 0.5f, 0.7f));
    killPopUp->add(digits(getCoinNum(), kAttackDigits, kRight), within(*killPopUp, 0.5f, 0.445f));
    killPopUp->add(plainLabel("  coins", 28, kRed), within(*killPopUp, 0.55f, 0.45f));
}

void playMonsterScene::oneMonsterDidRward() {
    std::exchange(killPopUp, nullptr)->remove();
    setTouchEnabled(false);
    logDebug("火焰飞龙   {}", battle->monsterCount());
    // Has to come before dieMoveMonBgAciton, which replaces the monster whose coins and win are
    // counted here.
    battle->collect(player->monsterGetNum);
    // Saves the win at once. The coins stay in the battle's purse until getOverCallback pays them
    // out.
    player->saveProfile();
    if (battle->isLastMonster()) {
        getOverCallback(DieTypes::Won);
    } else {
        dieMoveMonBgAciton();
    }
}

void playMonsterScene::dieMoveMonBgAciton() {
    // Comes before intsetData, which reads the battle's current monster. The child's health is not
    // restored between monsters.
    battle->nextMonster();
    intsetData();
    monsterPicture->run(sequence(wait(0.8f), fadeIn(0.3f)));
    // The panel left to the left and is moved unseen to the right, from where it bounces in; the
    // child's turn starts when it has arrived.
    monsterPanel->setPosition(beyondRight(*monsterPanel, monsterPanelPlace().y));
    monsterPanel->run(
        sequence(moveTo(0.5f, monsterPanelPlace(), Ease::BounceOut), onward([this] { roundSelfAction(); })));
}

// The end.

Sprite* playMonsterScene::addNotice() {
    return add(Sprite::named("pop_bg_1.png"), windowCentre(), kNoticeZ);
}

// The one way out of a fight, whether by victory, defeat, stalemate or time. It must run once,
// since it pays the purse and finishes the week.
void playMonsterScene::getOverCallback(DieTypes result) {
    const bool won = result == DieTypes::Won;
    // Set first, so that steps still waiting in onward are dropped; cancelling the clock keeps
    // timeUp from ending the hunt a second time.
    huntOver = true;
    huntClock.cancel();
    setTouchEnabled(false);
    removeChild(kBannerTag);
    // The scene that follows covers the monster's panel all but its name, which would show cut.
    monsterPanel->stopActions();
    monsterPanel->setVisible(false);
    gameManager->audio->stopMusic();
    playEffect(won ? Effect::Fanfare : Effect::Flip);
    Sprite* notice = addNotice();
    notice->add(
        plainLabel(won ? "Stage Clear" : "You have failed\n go home and practise more.....", 36, kRed),
        notice->middle());
    // Paid after a defeat too: the coins of monsters already collected are kept.
    gameManager->payGameGold(battle->purse);
    finishWeek();
}

// Also reached straight from init when the table is unusable, so it must not touch the battle. The
// week is saved before the closing event plays and so does not depend on that event being watched
// to its end.
void playMonsterScene::finishWeek() {
    player->finishWeek();
    player->saveProfile();
    playEvent(kBattleOverEvent, kEventZ);
}

void playMonsterScene::onEventFin(ScriptedEvent& event) {
    // Other events that finish here are ignored; only the closing one leaves the scene.
    if (event.eventID == kBattleOverEvent) Screens::openExecution();
}

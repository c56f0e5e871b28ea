/*
 * Plays a month's plan week by week. passDate settles the money and picture of a week, then either
 * hands a special week to another screen or shows the title card. From there the steps follow one
 * another by callback: opening event, animation with coins, status tiles, closing event, goRound,
 * and passDate again. weekActivity, weekRewardRow and weekGold are set at the start of a week and
 * read by the later steps. Where no event is found, the caller must go on by itself, since
 * onEventFin will not be called.
 */
#include "month/ExecuteLayer.h"

#include <algorithm>

#include "core/ChangeTiles.h"
#include "core/Resources.h"
#include "core/Screens.h"
#include "month/WeekRules.h"
#include "widgets/Backdrop.h"
#include "widgets/Buttons.h"
#include "widgets/goldLayer.h"

namespace {

enum Depth { kBackdrop = 1, kPlace = 2, kScene = 3, kCard = 5, kTopBar = 10, kOverAll = 100 };

constexpr int kAnimationFrames = 4;
constexpr int kAnimationLoops = 2;
constexpr float kFrameSeconds = 0.3f;
constexpr float kFlashSeconds = 1.5f;
constexpr int kCoinsShown = 4;
constexpr int kWeeksPerLevel = 10;
constexpr float kBeat = 0.5f;

// onEventFin uses this to tell an opening event from a closing one, so a closing event with an id
// in either list would replay the animation.
bool isStartEvent(int event) {
    const auto lists = [event](const char* list) {
        return std::ranges::any_of(propertyList(weekListPath(list)).dictionary(), [event](const auto& entry) {
            return entry.second.text() == std::to_string(event);
        });
    };
    return lists(WeekList::Daily) || lists(WeekList::First);
}

}  // namespace

ExecuteLayer::~ExecuteLayer() {
    logDebug("ExecuteLayer dealloc");
}

bool ExecuteLayer::init() {
    // The plan's Start has just saved; a return from a special week finds the month begun.
    if (!player->isMonthUnderWay()) player->beginMonth();
    loadSharedSheets();
    sheets.add(KaPoint::LP("textures/ExecuteLayer.plist"));
    const auto addAnimation = [this](int activity) {
        if (!isSpecialWeek(activity))
            sheets.add(gameManager->AddBoy(fmt::format("textures/animation_{}.plist", activity)));
    };
    // Idle is loaded even if unplanned, because settleMoney falls back to it when a week costs too
    // much.
    addAnimation(Activity::Idle);
    for (const auto& [week, activity] : gameManager->monthPlan) addAnimation(activity);

    addTips(*this);
    addWaveStrip(*this, kScene);
    addBackground(*this, kGeneralBackground, kBackdrop);
    weekBackground = add(make<Sprite>(), windowCentre(), kPlace);
    weekAnimation = add(make<Sprite>(), KaPoint::spIOS1(320, 614), kScene);
    add(goldLayer::createWithAnimationAndVisible(false, true), kTopBar);
    if (!isSpecialWeek(plannedActivity())) playMusic(Music::WorkingWeek);
    return true;
}

void ExecuteLayer::onExit() {
    logDebug("ExecuteLayer onExit");
}

int ExecuteLayer::plannedActivity() const {
    // Week 1 reads slot 0 of the plan.
    return gameManager->plannedActivity(saturatingSubtract(player->weeks, 1));
}

void ExecuteLayer::passDate() {
    if (player->weeks > kWeeksPerMonth) return monthClosing();
    weekAnimation->setPicture({});
    weekActivity = plannedActivity();
    weekTimesDone = player->timesDone(weekActivity);
    // Money comes before the background: settleMoney may turn the week into an idle one, and the
    // picture has to match.
    if (!isSpecialWeek(weekActivity)) settleMoney();
    callfuncbg();
    if (isSpecialWeek(weekActivity)) return openSpecialWeek();
    add(make<ColourLayer>(Colour::white), kOverAll)->run(sequence(fadeOut(kFlashSeconds), removeSelf()));
    showTitleCard();
}

void ExecuteLayer::settleMoney() {
    weekRewardRow = rewardRowOfActivity(weekActivity, weekTimesDone);
    weekGold = gameManager->readFromReward(weekRewardRow).integer(kCoins);
    logDebug("这里的nowgold is {}", weekGold);
    if (weekGold >= 0) {
        // Pay is doubled here, a cost is not.
        if (player->goldMultiple == 2) weekGold = saturatingMultiply(weekGold, 2);
    } else if (player->gold < saturatingAbs(weekGold)) {
        // With 40 gold a cost of 50 ends here, while 50 gold would be enough. Row 0 makes
        // statusShow skip the tiles.
        weekActivity = Activity::Idle;
        weekTimesDone = weekRewardRow = weekGold = 0;
    }
}

void ExecuteLayer::callfuncbg() {
    const std::string picture = weekBackgroundOf(weekActivity);
    weekBackground->setFile(picture);
    logDebug("bgstring is {}", picture);
}

void ExecuteLayer::openSpecialWeek() {
    if (weekActivity == Activity::Hunting) {
        // Hunting leaves without reaching goRound, so its count is raised here.
        player->classDictCount.add(Activity::Hunting);
        logDebug("{}", player->timesDone(Activity::Hunting));
        return Screens::openBattleIntro();
    }
    logDebug("外出");
    if (weekActivity == Activity::TileGame) return Screens::openLinkGame();
    gameManager->outingCount = 0;
    Screens::openTownMap();
}

void ExecuteLayer::showTitleCard() {
    if (classPicture) classPicture->remove();
    const int card = weekActivity >= Activity::Bakery ? weekActivity : weekRewardRow;
    classPicture = add(Sprite::fromFrame(fmt::format("class_{}s.png", card)),
                       {windowSize().width, windowCentre().y}, kCard);
    classPicture->setOpacity(0);
    classPicture->setScale(1.7f);
    // The moves take three beats of 0.5 seconds, as long as the white flash takes to fade, and
    // then the opening event is due.
    classPicture->run(sequence(together(fadeIn(kBeat), moveTo(kBeat, windowCentre())), wait(kBeat),
                               together(moveTo(kBeat, KaPoint::spIOS1(320, 360)), scaleTo(kBeat, 1)),
                               call([this] { eventInline(WeekStep::StartEvent); })));
}

bool ExecuteLayer::addEventWithPlist(const std::string& list) {
    const Value& event = propertyList(weekListPath(list))[stringWithInt(weekActivity)];
    if (event.isText()) {
        playEvent(event.toInt(), kScene);
    } else {
        logError("{} has no event for activity {}", weekListPath(list), weekActivity);
    }
    return event.isText();
}

void ExecuteLayer::eventInline(WeekStep step) {
    if (step == WeekStep::StartEvent) {
        if (!addEventWithPlist(weekTimesDone == 0 ? WeekList::First : WeekList::Daily)) startAnimation();
        return;
    }
    statusShow();
    logDebug("这里获得的钱数是{}", weekGold);
    // std::exchange empties weekGold as it is booked, so it counts once. A cost lowers the sum: 80
    // and -50 give 30.
    player->gold = std::max(0, saturatingAdd(player->gold, std::exchange(weekGold, 0)));
}

void ExecuteLayer::onEventFin(ScriptedEvent& event) {
    isStartEvent(event.eventID) ? startAnimation() : goRound();
}

void ExecuteLayer::startAnimation() {
    std::vector<std::string> frames;
    for (int n = 1; n <= kAnimationFrames; ++n)
        frames.push_back(fmt::format("dh_{}_{}.png", weekActivity, n));
    weekAnimation->run(sequence(repeat(animate(frames, kFrameSeconds), kAnimationLoops),
                                call([this] { eventInline(WeekStep::Status); })));
    if (weekGold <= 0) return;
    // The coins take 4 x 0.5 = 2 seconds and the animation 2 x 4 x 0.3 = 2.4, so the coins begin
    // to leave before the status step.
    weekAnimation->run(sequence(repeat(sequence(wait(kBeat), call([this] { goldAnimation(); })), kCoinsShown),
                                call([this] { goldREmove(); })));
}

void ExecuteLayer::goldAnimation() {
    // The four coins stand at x 340, 356, 372 and 388.
    const int x = 340 + 16 * static_cast<int>(coins.size());
    Sprite* coin =
        coins.emplace_back(add(Sprite::fromFrame("img_golda.png"), KaPoint::spIOS1(x, 420), kCard));
    coin->setScale(0.5f);
    coin->run(sequence(scaleTo(0.1f, 0.9f), scaleTo(0.1f, 0.7f)));
}

void ExecuteLayer::goldREmove() {
    // The last coin leaves first, after 0.3 seconds, and the first one after 0.6. Emptying the
    // list makes the next week's coins start at 340 again.
    for (float delay = 0.3f; !coins.empty(); delay += 0.1f, coins.pop_back()) {
        Sprite* coin = coins.back();
        coin->run(
            sequence(wait(delay),
                     curveTo(0.3f, coin->position(), KaPoint::spIOS1(648, 620), KaPoint::spIOS1(372, 912)),
                     removeSelf()));
    }
}

void ExecuteLayer::statusShow() {
    if (weekRewardRow == 0) return statusDismiss();
    const auto tiles = invisibleButton(windowSize(), [this] { statusDismiss(); });
    const TextDict row = gameManager->readFromReward(weekRewardRow);
    int shown = 0;
    const auto count = [&](const char* key) {
        const int change = row.integer(key);
        if (change == 0) return;
        gameManager->addToMonthTotal(key, change);
        // There are two columns: with shown at 2, the third tile goes to x 210, y 214. Zero
        // changes return earlier and leave no gap.
        tiles->add(makeChangeTile(key, change),
                   KaPoint::spIOS1(shown % 2 == 0 ? 210 : 510, 294 - 80 * (shown / 2)));
        ++shown;
    };
    std::ranges::for_each(kAttributes, count);
    count(kCoins);
    statusMenu = addButton(*this, tiles, windowCentre(), kCard);
}

void ExecuteLayer::statusDismiss() {
    if (statusMenu) statusMenu->remove();
    // The closing event is looked up if no dynamic event opens, so at most one of the two plays.
    const bool eventOpened =
        checkDynamicEvent() || addEventWithPlist(closingListOf(weekActivity, weekTimesDone));
    // weekTimesDone leaves out the present week, so the level is set on the 1st, 11th and 21st
    // time.
    if (weekTimesDone % kWeeksPerLevel == 0) {
        player->classDict.set(weekActivity,
                              nextLevel(player->classDict.integer(weekActivity), weekRewardRow));
    }
    // An opened event reaches goRound through onEventFin instead; calling it here too would finish
    // the week twice.
    if (!eventOpened) goRound();
}

bool ExecuteLayer::checkDynamicEvent() {
    const int event = gameManager->checkEventwithDYM(EventKind::Week, 0, weekActivity);
    if (event != 0) playEvent(event, kOverAll);
    return event != 0;
}

void ExecuteLayer::goRound() {
    player->classDictCount.set(weekActivity, std::min(saturatingAdd(weekTimesDone, 1), kMostTimesDone));
    // passDate reads player->weeks, so the week is finished before it runs.
    player->finishWeek();
    cleanUpAndPassDate();
}

void ExecuteLayer::cleanUpAndPassDate() {
    classPicture->run(fadeOut(kBeat));
    // The wait matches the card's fade, because showTitleCard removes the old card outright.
    after(kBeat, [this] { passDate(); });
}

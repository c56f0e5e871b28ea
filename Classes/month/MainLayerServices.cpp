// What the hub does on arrival, and the services behind its side buttons.

#include <algorithm>

#include "core/Chance.h"
#include "month/MainLayer.h"
#include "shop/login/DailyReward.h"
#include "widgets/Labels.h"
#include "widgets/PopUp.h"

namespace {

enum Depth { kSceneWithChild = 4, kArrivalEvent = 10, kOverAll = 100 };

namespace Event {
constexpr int Weary = 24;
constexpr int Ill = 25;
constexpr int Treated = 26;
constexpr int Untreated = 27;
constexpr int CannotPayDoctor = 28;
constexpr int TurnsFourteen = 29;
/// No script: it only marks that the child's fourteenth year has been announced.
constexpr int FourteenMarker = 99937;
constexpr int FirstEarlyTalk = 201;
constexpr int FirstLateTalk = 211;
}  // namespace Event

constexpr int kJune = 6;
constexpr int kDecember = 12;
constexpr int kOlderAge = 14;
constexpr int kTalksPerStage = 10;
/// With less energy than this to spare, the child looks weary.
constexpr int kWearyMargin = 10;
constexpr int kFeePerTiredness = 10;
constexpr int kNapRelief = 50;
constexpr int kNoticeWaiting = 1;
constexpr int kNoticeShown = 2;
constexpr int kNoMoreLoginRewards = -2;
constexpr float kBarSeconds = 0.2f;
/// The doctor's choice stands over the child's chest, counted from the bottom as the child is, so that it
/// never reaches the face on a tall window; centred on the child, it keeps clear of both panels' columns.
constexpr Point kDoctorPlace{320, 436};
constexpr Point kNoDoctorPlace{320, 340};
/// The fee ends left of the coin on its button. The words leave room for five digits; a longer fee shrinks.
constexpr Point kFeeEnd{350, 44};
constexpr float kFeeRoom = 5 * Digits::Gold.cell.width;

constexpr char kTalkMonth[] = "talkMonth";
constexpr char kTalkYear[] = "talkYear";
constexpr const char* kFeatherOrder[] = {Feather::Gold, Feather::Black, Feather::White, Feather::Red,
                                         Feather::Blue};

/// Whether an event plays anywhere below `node`, the missions' own included.
bool holdsEvent(const Node& node) {
    return std::ranges::any_of(node.children(), [](const Ref<Node>& child) {
        return dynamic_cast<const ScriptedEvent*>(child.get()) || holdsEvent(*child);
    });
}

/// How the reward for resting appears and floats away.
Action getAct() {
    return sequence(fadeIn(0.5f), together(moveBy(1, {0, 100}), fadeOut(1)), removeSelf());
}

}  // namespace

void MainLayer::onEnter() {
    observe(Notification::VideoOver, [this] { showTVOver(); });
    checkcomeEvent();
    checkIsSomething();
}

void MainLayer::checkcomeEvent() {
    if (const int celebration = gameManager->checkEventwithDYM(EventKind::Celebration); celebration != 0) {
        playEvent(celebration, kArrivalEvent);
    } else if (player->isPastLastYear()) {
        GameManager::toggleMenuTouchFrom(*bottomBar, false);
        GameManager::toggleMenuTouchFrom(*this, false);
        Screens::openEnding();
    } else if (player->months == kDecember && !player->dayEventArray.contains(kParcelsCaught)) {
        Screens::openGiftCatching();  // Which marks itself as caught at its end.
    } else if (player->age == kOlderAge && !player->hasSeen(Event::FourteenMarker)) {
        playMarkedAtEnd(Event::TurnsFourteen, kArrivalEvent, {Event::FourteenMarker});
    } else if (player->yueGift == kNoticeWaiting) {
        showNotice();
    } else {
        checkIll();
    }
}

void MainLayer::showNotice() {
    // Saved as shown once it is closed, so that a window closed over it shows it again.
    const auto markShown = [this] {
        player->yueGift = kNoticeShown;
        player->saveProfile();
    };
    noticeMask = add(PopUp::withPicture(KaPoint::LP("pop_sb_3.png"), markShown), kOverAll);
}

void MainLayer::checkIll() {
    const int spare =
        saturatingSubtract(player->attribute(Attribute::Energy), player->attribute(Attribute::Tired));
    if (spare == 0 || spare >= kWearyMargin) return;
    const HubArrival& done = arrival();
    if (!done.healthPlayed) return playEvent(spare < 0 ? Event::Ill : Event::Weary, kArrivalEvent);
    if (spare < 0 && !done.doctorAnswered) goToHospital();
}

HubArrival& MainLayer::arrival() {
    HubArrival& arrival = gameManager->hubArrival;
    const int month = saturatingAdd(saturatingMultiply(player->years, kMonthsPerYear), player->months);
    if (arrival.month != month) arrival = {.month = month};
    return arrival;
}

void MainLayer::checkIsSomething() {
    if (player->months == kJune) {
        // The card game marks itself as played at its end.
        if (player->isPlayFlopGame == 0) Screens::openCardFlip();
        return;
    }
    player->isPlayFlopGame = 0;
    player->saveProfile();
}

void MainLayer::alertEveryDay() {
    // A hub that is already on its way to a yearly game or the ending must get there.
    if (director().isChangingScene() || !gameManager->bridge->c2d_canEveryDay()) return;
    forgetRewardDayAhead(*player, gameManager->serverDayStart);
    if (player->DayRewardTime == 0) {
        player->DayRewardNum = 0;
    } else if (!isDailyRewardDue(*player, gameManager->serverDayStart) ||
               player->DayRewardNum == kNoMoreLoginRewards) {
        return;
    }
    // The window takes the hub's place, and what plays there now would not come back.
    if (!openLoginWindowIfFree()) loginWindowWait = everyFrame([this] { openLoginWindowIfFree(); });
}

bool MainLayer::openLoginWindowIfFree() {
    if (director().isChangingScene() || isBusy()) return false;
    loginWindowWait.cancel();
    Screens::openLoginWindow(0);
    return true;
}

bool MainLayer::isBusy() const {
    return talkComing || noticeMask || hospitalMenu || holdsEvent(*this);
}

void MainLayer::onEventFin(ScriptedEvent& event) {
    if (event.eventID == Event::Ill || event.eventID == Event::Weary) arrival().healthPlayed = true;
    if (event.eventID == Event::Ill) goToHospital();
    goDownBelow();
    buttonsMenuMoveIn();
}

void MainLayer::goToHospital() {
    hospitalMenu = add(make<Menu>());
    MenuItem* go = hospitalMenu->add(button(KaPoint::LP("button_hospa.png"), [this] { onHospital(true); }),
                                     kDoctorPlace);
    Node* fee = go->add(digits(getHospitalMoney(), Digits::Gold, kRight), kFeeEnd);
    if (fee->width() > kFeeRoom) fee->setScale(kFeeRoom / fee->width());
    hospitalMenu->add(button(KaPoint::LP("button_hospb.png"), [this] { onHospital(false); }), kNoDoctorPlace);
}

int MainLayer::getHospitalMoney() const {
    return saturatingMultiply(truncateToInt(player->DataDict.decimal(Attribute::Tired)), kFeePerTiredness);
}

void MainLayer::onHospital(bool goes) {
    click();
    hospitalMenu->remove();
    arrival().doctorAnswered = true;
    const auto play = [this](int event) -> ScriptedEvent& {
        return gameManager->addEvent(*this, event, avatar, kSceneWithChild);
    };
    const int fee = getHospitalMoney();
    if (!goes) {
        play(Event::Untreated);
    } else if (player->gold < fee) {
        play(Event::CannotPayDoctor);
    } else {
        // The visit is paid within its scene, so that the fee and the cure reach the file with it.
        play(Event::Treated).applyWithin([fee](Player& patient) {
            patient.addGold(saturatingSubtract(0, fee));
            patient.DataDict.set(Attribute::Tired, "0.0");
        });
    }
}

bool MainLayer::hasTalkedThisMonth() const {
    return player->otherDict.integer(kTalkYear) == player->years &&
           player->otherDict.integer(kTalkMonth) == player->months;
}

void MainLayer::functiongTalk() {
    click();
    buttonsMenuMoveOut();
    holdForTalk(true);
    const bool early = player->years == 1 || player->years == 2;
    const int talk =
        (early ? Event::FirstEarlyTalk : Event::FirstLateTalk) + reseededRandom().below(kTalksPerStage);
    // The talk's scene keeps the game from here, while the bar goes down: the chatter bubble's coins, tapped
    // meanwhile, go through `grantFromOutside` into the game on file too.
    goDownBelow(Screens::makeEvent(talk, avatar));
    talkMenu->remove();
}

void MainLayer::holdForTalk(bool holds) {
    talkComing = holds;
    enableSideMenus(!holds);
    GameManager::toggleMenuTouchFrom(*goldBar, !holds);
}

void MainLayer::goDownBelow(const Ref<ScriptedEvent>& talk) {
    const auto belowDownCallFo = [this, talk] {
        // Even a talk that could not be made gives the buttons back.
        if (talkComing) holdForTalk(false);
        if (talk) playTalk(talk);
    };
    bottomBar->run(sequence(moveTo(kBarSeconds, barPosition()), call(belowDownCallFo)));
}

void MainLayer::playTalk(const Ref<ScriptedEvent>& talk) {
    add(talk, kSceneWithChild);
    // The month's talk is used up with the talk's scene, which reaches the file whole at its end.
    bool firstTime = false;
    talk->applyWithin([&firstTime, event = talk->eventID](Player& talker) {
        firstTime = talker.eventArray.addOnce(event);
        talker.otherDict.set(kTalkMonth, talker.months);
        talker.otherDict.set(kTalkYear, talker.years);
    });
    if (firstTime) gameManager->missionReady = missionLayer->DetectionMisson();
}

void MainLayer::onRestCallBack() {
    restMenu->setEnabled(false);
    gameManager->bridge->c2d_showTV();
    player->lastShowTVDate = player->months;
    player->saveProfile();
}

void MainLayer::showTVOver() {
    Node* restIcon = add(Sprite::fromFrame(attributeIcon(Attribute::Tired, -kNapRelief)),
                         windowCentre() - Point(0, 150), kOverAll);
    Node* restLabel = add(digits(kNapRelief, Digits::Good),
                          restIcon->position() + Point(restIcon->width() - 20, 0), kOverAll);
    for (Node* part : {restIcon, restLabel}) {
        part->setOpacity(0);
        part->run(getAct());
    }
    player->addAttribute(Attribute::Tired, -kNapRelief);
    player->saveProfile();
    if (restMenu) restMenu->remove();
}

void MainLayer::functionFeather(const Node& featherButton) {
    if (featherPanel) {
        featherPanel->remove();
        featherPanel = nullptr;
        return;
    }
    featherPanel = add(Sprite::named("main_pop_3.png"));
    featherPanel->setPosition(featherButton.position() +
                              Point(featherPanel->width() / 2 + featherButton.width() / 4, 0));
    int x = 0;
    for (const char* colour : kFeatherOrder) {
        featherPanel->add(Sprite::fromFile(fmt::format("piece/wing_{}.png", colour)), {x + 36, 20})
            ->setScale(0.5f);
        featherPanel->add(digits(player->FeathersDict.integer(colour), Digits::Count), {x + 84, 20});
        x += 96;
    }
}

/*
 * Builds the hub and starts its entrance. `init` lays out the chatter, missions, side buttons,
 * child and bottom bar, and then `makeEntrance` slides them in or shows them at once. Two flags in
 * the game manager, `hubSlideIn` and `backFromWardrobe`, choose the entrance; the layout steps
 * read them and `makeEntrance` clears them, so it has to come last. When the entrance ends, a tick
 * begins that turns the shared `missionReady` flag into a mark on the mission button. The button
 * handlers mostly hand over to other screens.
 */
#include "month/MainLayer.h"

#include "core/Resources.h"
#include "core/getTimeFromServer.h"
#include "month/ScheduleLayer.h"
#include "month/StateLayer.h"
#include "month/talkLayer.h"
#include "widgets/Backdrop.h"
#include "widgets/Labels.h"

namespace {

enum Depth { kBar = 1, kSideButtons = 2, kChatter = 3, kMissions = 10 };

// `addSideButton` compares x with this to know which side a button slides in from.
constexpr int kRightColumn = 576;
// The rows of the side buttons, from the top.
constexpr int kFirstRow = 784;
constexpr int kSecondRow = 680;
constexpr int kThirdRow = 575;
constexpr int kFourthRow = 470;
// The tag of the mark on the mission button, used to avoid a second mark and to remove the first.
constexpr int kMissionMark = 100;
constexpr float kSlideSeconds = 0.3f;
constexpr float kAvatarScale = 0.99f;

Action ringAnimation() {
    constexpr int kFrames = 8;
    std::vector<std::string> frames;
    for (int n = 1; n <= kFrames; ++n) frames.push_back(fmt::format("circle/Image_{}.png", n));
    return forever(animate(frames, 0.2f));
}

}  // namespace

bool MainLayer::init() {
    // Observed before the time is requested below, so the answer finds its listener.
    observe(Notification::ServerTime, [this] { alertEveryDay(); });
    loadSharedSheets();
    gameManager->screenId = ScreenId::Hub;
    enableTouch(Priority::Screen);
    setBackKeyEnabled(true);
    playMusic(Music::Home);
    initBg();
    initUI();
    if (dailyLoginOn) getTimeFromServer::getInstance()->requestNetTime();
    askForInterstitial();
    return true;
}

void MainLayer::initBg() {
    addBackground(*this, "bg_home.png");
}

void MainLayer::initUI() {
    add(make<talkLayer>(), kChatter);
    // Must exist before the side buttons, which ask it whether there are missions to show.
    missionLayer = add(Screens::makeMissions(), kMissions);
    addSideButtons();
    addAvatar();
    Sprite* waveStrip = addWaveStrip(*this, kBar);
    addBelow();
    initAllButton();
    makeEntrance(*waveStrip);
    if (player->showsAds()) gameManager->bridge->c2d_showAd();
}

void MainLayer::askForInterstitial() {
    Tarvex_android& bridge = *gameManager->bridge;
    const std::int64_t period = bridge.c2d_getShowMonth();
    // A period of 0 turns the advert off, and testing it first also avoids dividing by zero. With
    // a period of 3, it is due in months 3, 6 and 9.
    if (period != 0 && player->months % period == 0 && player->showsAds()) bridge.c2d_ShowInterstitialAd();
}

void MainLayer::addSideButtons() {
    if (missionLayer->hasOpenMissions()) addTaskButton();
    addFeatherButton();
    addTalkMenu();
    if (dailyLoginOn) addButtonGift();
    if (gameManager->bridge->c2d_canshowTV()) addRestBtn();
}

void MainLayer::initAllButton() {
    if (guideShown) {
        const auto guide = plainButton(KaPoint::LP("button_main_tips1.png"),
                                       KaPoint::LP("button_main_tips2.png"), [this] { functionGBA(); });
        guideMenu = addSideButton(guide, kRightColumn, kThirdRow);
    }
    // Saves on every arrival at the hub, with or without a guide.
    player->saveProfile();
}

// The item carries its place and its menu stays at the origin, so the panels can later move the
// whole menu by an offset.
Menu* MainLayer::addSideButton(const Ref<MenuItem>& item, int x, int y) {
    const Point place = KaPoint::spIOS1(x, y);
    Menu* menu = addButton(*this, item, place, kSideButtons);
    if (gameManager->hubSlideIn) {
        const bool onTheRight = x == kRightColumn;
        // Only the right column starts off its place, half a screen further out. It overshoots by
        // 10 to the left and settles; a left button merely nudges 10 to the right and back.
        if (onTheRight) item->setPosition(place + Point(windowCentre().x, 0));
        item->run(sequence(moveTo(kSlideSeconds, place + Point(onTheRight ? -10 : 10, 0)),
                           moveTo(kSlideSeconds, place)));
    }
    return menu;
}

void MainLayer::addTaskButton() {
    const auto item =
        button("button_main_misson1.png", "button_main_misson2.png", [this] { functionTask(); });
    missionButton = item;
    missionMenu = addSideButton(item, kRightColumn, kSecondRow);
    // Sets the flag that the tick reads once the entrance is over.
    gameManager->missionReady = missionLayer->DetectionMisson();
}

void MainLayer::addFeatherButton() {
    featherMenu =
        addSideButton(button("btn_feather.png", [this](MenuItem& item) { functionFeather(item); }), 40, 846);
}

void MainLayer::addTalkMenu() {
    if (hasTalkedThisMonth()) return;
    logDebug("!!!!!!!!!!!!!!");
    const auto talk =
        toggleButton("button_main_talk1.png", "button_main_talk2.png", [this] { functiongTalk(); });
    talkMenu = addSideButton(talk, kRightColumn, kFirstRow);
}

void MainLayer::addButtonGift() {
    const auto gift = plainButton("button_main_gift1.png", "button_main_gift2.png", functionLogin);
    gift->add(Sprite::fromFile("circle/Image_1.png"), gift->middle() - Point(1, 1))->run(ringAnimation());
    loginGiftMenu = addSideButton(gift, 60, kSecondRow);
}

void MainLayer::addRestBtn() {
    // One rest a month: the button stays away if the month of the last video is this one.
    if (player->lastShowTVDate == player->months) return;
    const auto rest =
        plainButton("button_main_rest1.png", "button_main_rest2.png", [this] { onRestCallBack(); });
    // Takes the guide's row when there is no guide, so the column has no gap.
    restMenu = addSideButton(rest, kRightColumn, guideShown ? kFourthRow : kThirdRow);
}

void MainLayer::addAvatar() {
    const bool ill = player->isIll();
    const Point place{windowCentre().x, 100};
    avatar = add(anchored(PlayerSprite::ofChild(ill ? Emote::Ill : Emote::Smile, !ill), kBottom), place);
    avatar->setScale(kAvatarScale);
    // Slow breathing, two seconds each way, between scales 0.98 and 0.99.
    avatar->run(forever(sequence(scaleTo(2, 0.98f), scaleTo(2, kAvatarScale))));
    // After the wardrobe the child is already in place and does not walk in again.
    if (!gameManager->hubSlideIn || gameManager->backFromWardrobe) return;
    avatar->setPosition(place + Point(windowSize().width, 0));
    avatar->run(sequence(wait(kSlideSeconds), moveTo(kSlideSeconds, place)));
}

void MainLayer::addBelow() {
    bottomBar = add(anchored(Sprite::fromFile("bg_wave_bar.png"), kBottom), barPosition(), kBar);
    bottomMenu = bottomBar->add(make<Menu>());
    // Settings and wardrobe are toggles because their picture shows whether the panel is open.
    settingToggle = bottomMenu->add(
        toggleButton("button_main_setup1.png", "button_main_setup2.png", [this] { functionSetting(); }),
        {128, 60});
    bottomMenu->add(button("button_main_stat1.png", "button_main_stat2.png", [this] { functionState(); }),
                    {248, 60});
    MenuItem* plan = bottomMenu->add(
        button("button_main_plan1.png", "button_main_plan2.png", [this] { functionSchedule(); }), {384, 68});
    bottomMenu->add(button("button_main_out1.png", "button_main_out2.png", [this] { functionStore(); }),
                    {520, 60});
    wardrobeToggle = bottomMenu->add(
        toggleButton("button_main_wardrobe1.png", "button_main_wardrobe2.png", [this] { functionClothes(); }),
        {640, 60});
    // Three beats of one second, then three seconds of rest.
    plan->run(forever(sequence(repeat(sequence(scaleTo(0.5f, 1.1f), scaleTo(0.5f, 1)), 3), wait(3))));
}

void MainLayer::makeEntrance(Node& waveStrip) {
    // Both flags are read and cleared here, whichever entrance is taken, so the next arrival
    // starts afresh. The wardrobe wins if both are set.
    const bool fromWardrobe = std::exchange(gameManager->backFromWardrobe, false);
    const bool slidesIn = std::exchange(gameManager->hubSlideIn, false) && !fromWardrobe;
    goldBar = add(goldLayer::createWithAnimationAndVisible(slidesIn || fromWardrobe, true));
    if (slidesIn || fromWardrobe) {
        bottomBar->setPosition(barOffStage());
        // On a slide-in the bar waits 0.6 seconds, until the side buttons have settled; from the
        // wardrobe it comes at once.
        bottomBar->run(sequence(wait(slidesIn ? 2 * kSlideSeconds : 0),
                                moveTo(kSlideSeconds, barPosition(), Ease::BackOut)));
    }
    if (slidesIn) {
        const Point place = waveStrip.position();
        waveStrip.setPosition({place.x, -0.4f * windowSize().height});
        waveStrip.run(sequence(moveTo(kSlideSeconds, place), call([this] { callfunintui(); })));
    } else {
        callfunintui();
    }
    // Activating the toggle acts like a tap, so the wardrobe panel opens again for a player who
    // came back from it.
    if (fromWardrobe && Screens::takeWardrobePanelRequest()) wardrobeToggle->activate();
}

void MainLayer::callfunintui() {
    addTips(*this);
    everyFrame([this] { updateEverythig(); });
}

void MainLayer::updateEverythig() {
    // Runs every frame, but goes on only once for each time the flag is set.
    if (!std::exchange(gameManager->missionReady, false)) return;
    if (!missionButton || missionButton->child(kMissionMark)) return;
    missionButton->add(Sprite::fromFile("point.png"), {90, 92})->setTag(kMissionMark);
}

bool MainLayer::onTouchBegan(const Touch&) {
    // A touch that reaches the layer itself closes whichever panel is open.
    checkMenuToggle(true, true);
    return true;
}

void MainLayer::keyBackClicked() {
    if (gameManager->screenId == ScreenId::Hub && !talkComing) onHome();
}

void MainLayer::functionState() {
    click();
    director().replaceScene(StateLayer::scene());
}

void MainLayer::functionSchedule() {
    click();
    // The closing of a month adds these totals to the player, so the old ones must be gone before
    // a new month is planned.
    gameManager->monthTotals.clear();
    director().replaceScene(ScheduleLayer::scene());
}

void MainLayer::functionStore() {
    click();
    Screens::openShop(StoreTab::Coins);
}

void MainLayer::functionLogin() {
    Screens::openLoginWindow(0);
}

void MainLayer::functionTask() {
    click();
    // The mark goes once the missions are opened, and can return when `missionReady` is set again.
    missionButton->removeChild(kMissionMark);
    missionLayer->show();
}

void MainLayer::functionGBA() {
    logDebug("攻略点击");
    gameManager->bridge->showGBA();
}

#pragma once

#include <string>

#include "avatar/PlayerSprite.h"
#include "core/Screens.h"
#include "widgets/Buttons.h"
#include "widgets/goldLayer.h"

/// The hub: the child at home between months, with the ways to every other screen. MainLayer.cpp lays it out,
/// MainLayerPanels.cpp has the two panels of the bottom bar, and MainLayerServices.cpp what happens on
/// arrival and behind the side buttons.
class MainLayer : public KALayer, public girlsObject {
public:
    static Ref<Scene> scene() { return makeScene<MainLayer>(); }

    bool init() override;
    bool onTouchBegan(const Touch&) override;
    void keyBackClicked() override;
    void onEventFin(ScriptedEvent& event) override;

protected:
    void onEnter() override;

private:
    static Point barPosition() { return {windowCentre().x, 100}; }
    Point barOffStage() const { return barPosition() + Point(bottomBar->width(), 0); }

    // Layout.
    void initBg();
    void initUI();
    void addSideButtons();
    /// Puts a button beside the child in a menu of its own, sliding it in if the hub is arriving.
    Menu* addSideButton(const Ref<MenuItem>& item, int x, int y);
    void addTaskButton();
    void addFeatherButton();
    void addTalkMenu();
    void addButtonGift();
    void addRestBtn();
    void addAvatar();
    /// The bottom bar and its five buttons.
    void addBelow();
    /// The last of the layout: the guide's button if there is a guide, and a save.
    void initAllButton();
    void makeEntrance(Node& waveStrip);
    /// The last step of every entrance: the tips and the tick begin.
    void callfunintui();
    /// Marks the mission button when a mission can be claimed.
    void updateEverythig();
    void askForInterstitial();

    // Buttons.
    void functionState();
    void functionSchedule();
    void functionStore();
    static void functionLogin();
    void functionTask();
    void functionGBA();

    // Panels.
    void functionSetting();
    void onSound();
    static void onHome();
    void functionClothes();
    void showClothes();
    /// A menu that rises from the bar and takes touches once it has arrived.
    Menu* raisePanel(Point centre, const std::string& outline, float seconds, float rise);
    void checkMenuToggle(bool closeSetting, bool closeWardrobe);
    void functionGoClothes(int category);
    /// Opens the wardrobe, once the hub has slid away.
    static void callclothestui();
    void enableSideMenus(bool enabled);
    void moveSideMenus(const Action& right, const Action& left);
    void buttonSecontMoveOut();
    void buttonSecontMoveIn();
    void buttonsMenuMoveOut();
    void buttonsMenuMoveIn();

    // Arrival.
    /// Does the first thing that is due: a celebration, the ending, the December game, growing up, a notice,
    /// illness.
    void checkcomeEvent();
    /// Shows the notice that waits on the hub, once.
    void showNotice();
    /// Plays the scene of illness or weariness once an arrival, and offers the doctor to an ill child until
    /// answered.
    void checkIll();
    /// Starts the June game, once a year.
    void checkIsSomething();
    /// Opens the login window if a new day's reward is due, once nothing on the hub would be lost by it.
    void alertEveryDay();
    /// Opens the login window unless the hub is leaving or busy; tells whether it did.
    bool openLoginWindowIfFree();
    /// Whether an event plays on the hub or is on its way, or the notice or the doctor's choice is open.
    bool isBusy() const;
    /// What this month's arrival has done so far.
    HubArrival& arrival();

    // Services.
    void goToHospital();
    int getHospitalMoney() const;
    void onHospital(bool goes);
    bool hasTalkedThisMonth() const;
    /// The talk of the month, which comes on stage once the bottom bar is down.
    void functiongTalk();
    /// While the talk is on its way, the side buttons and the purse wait, and the back key does nothing: the
    /// talk is used up only when it plays, and nothing else may leave the hub before.
    void holdForTalk(bool holds);
    /// Brings the bottom bar to its place, and then puts the talk on stage if there is one.
    void goDownBelow(const Ref<ScriptedEvent>& talk = nullptr);
    /// Puts the talk on stage and uses up the month's talk.
    void playTalk(const Ref<ScriptedEvent>& talk);
    void onRestCallBack();
    /// A rewarded video has ended: the child is less tired.
    void showTVOver();
    void functionFeather(const Node& featherButton);

    const SheetHolder sheet{KaPoint::LP("textures/PmainlayerText_default.plist")};
    const bool guideShown = gameManager->bridge->canShowGBA();
    const bool dailyLoginOn = gameManager->bridge->c2d_canEveryDay();
    Weak<PlayerSprite> avatar;
    MissionBoard* missionLayer = nullptr;
    goldLayer* goldBar = nullptr;
    Sprite* bottomBar = nullptr;
    Menu* bottomMenu = nullptr;
    ToggleItem* settingToggle = nullptr;
    ToggleItem* wardrobeToggle = nullptr;
    Weak<MenuItem> missionButton;
    Weak<Menu> talkMenu;
    Weak<Menu> missionMenu;
    Weak<Menu> guideMenu;
    Weak<Menu> restMenu;
    Weak<Menu> loginGiftMenu;
    Weak<Menu> featherMenu;
    Weak<Menu> hospitalMenu;
    Weak<Menu> settingPanel;
    Weak<Menu> wardrobePanel;
    Weak<Sprite> featherPanel;
    Weak<Node> noticeMask;
    Timer loginWindowWait;
    bool wardrobeOpen = false;  ///< Set a moment before the panel is built.
    bool talkComing = false;    ///< From the tap on the talk button until its event is on stage.
};

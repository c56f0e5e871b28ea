#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/KALayer.h"
#include "core/girlsObject.h"
#include "minigames/battle/Battle.h"
#include "minigames/battle/HealthGauge.h"

enum class DieTypes { ChildLost = 1, Won = 2 };

/// The battle of a hunting week. Child and monster strike in turn, the child by stopping a sword that sweeps
/// along a strip. Won or lost, it pays for the monsters beaten and returns to the month.
class playMonsterScene : public KALayer, public girlsObject {
public:
    static constexpr char kBackground[] = "map/bg_18.jpg";

    static Ref<Scene> scene() { return makeScene<playMonsterScene>(); }

    bool init() override;
    bool onTouchBegan(const Touch& touch) override;
    void onEventFin(ScriptedEvent& event) override;

private:
    /// The present monster's number, from 1, and what it pays.
    int getMonsterNum() const { return battle->monsterNum; }
    int getCoinNum() const { return battle->monster.coins; }

    void addScenery();
    void addStrip();
    void addMonster();
    void addChildPanel();
    /// Shows the present monster's picture, figures and red zone.
    void intsetData();
    void slidePanelsIn();

    /// Opens the tutorial.
    void insetGuide();
    void nextGuide();
    /// Shows the tutorial's next text, once its panel is back.
    void guideCallback();

    /// Gives the fight its time, from now on.
    void startHuntClock();
    /// Ends the fight as lost when its time is up, unless it has just been won.
    void timeUp();
    /// An action that takes the fight a step on, unless it has ended meanwhile.
    Action onward(std::function<void()> step);

    /// Sends a banner across the screen, and calls back `pause` seconds after it has gone.
    void announce(const std::string& picture, float pause, std::function<void()> then);
    /// The child's turn.
    void roundSelfAction();
    /// Sets the sword sweeping.
    void ybAction();
    /// The child strikes where the sword stands.
    void menuCloseCallback();
    /// Shows what the strike came to.
    void attackMonsterAction(const Strike& strike);
    /// Goes on after the strike has been shown.
    void monsterMoveCallback();

    /// The monster's turn.
    void roundPncAction();
    /// The monster strikes.
    void attacPlayAction();
    /// Goes on after the child's bar has run down.
    void attacPlayCallback();

    void showDie();
    /// Shows what the beaten monster pays.
    void jsShow();
    /// Collects that pay, and goes on.
    void oneMonsterDidRward();
    /// Brings on the next monster.
    void dieMoveMonBgAciton();

    /// Ends the battle.
    void getOverCallback(DieTypes result);
    Sprite* addNotice();
    void finishWeek();

    SheetHolder sheet{"textures/play_monster.plist"};
    std::optional<Battle> battle;
    Timer huntClock;
    bool huntOver = false;

    MenuItem* attackButton = nullptr;  ///< The yellow zone; enabled only while the sword sweeps.
    Sprite* redZone = nullptr;
    Sprite* sword = nullptr;
    Sprite* hitFlash = nullptr;
    Sprite* monsterPicture = nullptr;
    Sprite* monsterPanel = nullptr;
    Label* monsterName = nullptr;
    HealthGauge* monsterGauge = nullptr;
    Sprite* childPanel = nullptr;
    HealthGauge* childGauge = nullptr;
    ProgressBar* childHitBar = nullptr;  ///< Takes the place of the child's bar while that runs down.
    Sprite* killPopUp = nullptr;

    NineSlice* guidePanel = nullptr;
    Label* guideLabel = nullptr;
    std::size_t guideIndex = 0;
    bool guideWaiting = false;
};

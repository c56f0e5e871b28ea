#pragma once

#include <string>
#include <vector>

#include "core/KALayer.h"
#include "month/GiftBoxes.h"

/// Plays the planned month from the week that the player's `weeks` names. A special week is handed to its own
/// scene, which returns to a new one of these. The summary and the gift boxes are in ExecuteLayerClosing.cpp.
class ExecuteLayer : public KALayer, public girlsObject {
public:
    static Ref<Scene> scene() { return makeScene<ExecuteLayer>(); }

    ~ExecuteLayer() override;

    bool init() override;
    void onEventFin(ScriptedEvent& event) override;

protected:
    void onEnter() override { passDate(); }
    void onExit() override;

private:
    enum class WeekStep { StartEvent, Status };

    int plannedActivity() const;

    // A week, step by step.
    /// Begins the next week, or closes the month.
    void passDate();
    /// Finds the week's pay or price. A week that cannot be paid for is spent idle.
    void settleMoney();
    /// Shows the place of the week's activity.
    void callfuncbg();
    void openSpecialWeek();
    void showTitleCard();
    /// What follows the title card, and what follows the animation.
    void eventInline(WeekStep step);
    /// Opens the week's event from one of the `WeekList`s; false if the list has none for the activity.
    bool addEventWithPlist(const std::string& list);
    void startAnimation();
    /// One more coin of the pay appears.
    void goldAnimation();
    /// The coins fly to the purse.
    void goldREmove();
    /// Shows what the week has changed, until it is tapped.
    void statusShow();
    void statusDismiss();
    bool checkDynamicEvent();
    /// Counts the week as done.
    void goRound();
    /// Fades the title card, and goes on to the next week.
    void cleanUpAndPassDate();

    // The end of the month.
    /// Applies the month's totals and shows them.
    void monthClosing();
    const char* verdict() const;
    void applyAndListTotals(Node& plate);
    /// A tap on the summary: the wrapped present appears.
    void pieceEndAnimation();
    /// A tap on the present: the four boxes appear.
    void pieceChooseAnimation();
    /// A tap on a box.
    void choosePieceMenu(int picked);
    /// Shows what the picked box held, and the ways on.
    void callFuncPiecePic(MenuItem& box, const std::string& content);
    void onCloseMonthClosing();

    SheetHolder sheets;
    int weekActivity = 0;
    int weekRewardRow = 0;
    int weekTimesDone = 0;  ///< Before this week.
    int weekGold = 0;       ///< Still to be paid; a price is negative.
    std::vector<Sprite*> coins;
    Sprite* weekBackground = nullptr;
    Sprite* weekAnimation = nullptr;
    Weak<Sprite> classPicture;
    Weak<Menu> statusMenu;
    Weak<Layer> summaryMask;
    Weak<Menu> popupMenu;
    Weak<Sprite> giftPanel;
    bool monthClosed = false;
};

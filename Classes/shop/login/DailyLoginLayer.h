#pragma once

#include "shop/login/DailyReward.h"
#include "shop/login/LoginPage.h"

class KaScrollview;

/// The seven-day login board. If today's reward is due, it stamps the day and then pays; a board that is left
/// before that leaves the reward due.
class DailyLoginLayer : public LoginPage {
public:
    bool init() override;

private:
    // Add the list and the seven days in it, and return the day that is paid next.
    Node& initScrollview();
    Node& initGoldStore(KaScrollview& list);
    /// The tile of a day, from 1.
    static Ref<Sprite> createShop(int day, bool paid);

    /// Pays the reward of the server day that began at `dayStart`.
    void callFuc(std::int64_t dayStart);

    /// Says what was paid.
    void addTipsFrame(const DailyReward& reward);
    void showNoConnection();
    /// Adds a panel that a tap takes away.
    Node& addNotice();
    static void onCloseBtnCallBack(MenuItem& notice);
};

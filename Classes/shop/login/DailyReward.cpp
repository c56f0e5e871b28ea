#include "shop/login/DailyReward.h"

#include <algorithm>

#include "core/Attributes.h"
#include "core/Names.h"
#include "core/Numbers.h"

namespace {

constexpr int kCoinsPerDay = 100;
/// How many days after the server's a reward may be noted and still stand.
constexpr int kMostDaysAhead = 1;

bool wasNeverRewarded(const Player& player) {
    return player.DayRewardTime == 0;
}

int rewardsPaid(const Player& player) {
    return wasNeverRewarded(player) ? 0 : std::max(0, player.DayRewardNum);
}

}  // namespace

int boardDay(const Player& player) {
    return rewardsPaid(player) % kBoardDays;
}

bool isDailyRewardDue(const Player& player, std::int64_t dayStart) {
    if (wasNeverRewarded(player)) return true;
    if (dayStart < 0) return false;  // The server has not answered.
    return player.DayRewardTime <= dayStart - kSecondsPerDay;
}

void forgetRewardDayAhead(Player& player, std::int64_t dayStart) {
    if (wasNeverRewarded(player) || dayStart < 0 || player.DayRewardTime <= dayStart) return;
    // A difference of two days that are in order cannot overflow, whatever answer noted the later one.
    if (player.DayRewardTime - dayStart <= kMostDaysAhead * kSecondsPerDay) return;
    // The server's answer comes from outside, so it is kept at once even while a scene plays.
    player.grantFromOutside([dayStart](Player& owner) { owner.DayRewardTime = dayStart; });
    player.saveWorldProfile();
}

DailyReward payDailyReward(Player& player, std::int64_t dayStart) {
    const int day = boardDay(player) + 1;
    const DailyReward reward{.coins = kCoinsPerDay * day, .goldenFeathers = day};
    player.addGold(reward.coins);
    player.FeathersDict.add(Feather::Gold, reward.goldenFeathers);
    player.DayRewardNum = saturatingAdd(rewardsPaid(player), 1);
    player.DayRewardTime = dayStart;
    return reward;
}

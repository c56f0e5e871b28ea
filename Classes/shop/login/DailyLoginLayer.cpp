/*
 * Shows the board of daily rewards and pays today's when it is due. The tiles are built first,
 * with the days before today marked as paid, because today's tile is where the new mark goes.
 * Without a day from the server a notice is shown and nothing is paid. Otherwise the payment waits
 * for the end of the mark's animation, whose callback pays, shows the amounts and saves.
 */
#include "shop/login/DailyLoginLayer.h"

#include "shop/Rows.h"
#include "widgets/Buttons.h"
#include "widgets/KaScrollview.h"
#include "widgets/Labels.h"
#include "widgets/PopUp.h"

namespace {

constexpr std::int64_t kNoServerDay = -1;
constexpr int kNoticeTitle = 2;

constexpr Size kListView{kListWidth, 800};
// Longer than the view of 800, so the list can scroll by 156.
constexpr int kListLength = 956;
constexpr int kFirstRowY = 824;

}  // namespace

bool DailyLoginLayer::init() {
    Node& today = initScrollview();
    const std::int64_t dayStart = gameManager->serverDayStart;
    forgetRewardDayAhead(*player, dayStart);
    // Tested first, so that neither the test for a due reward nor the payment ever works with the
    // placeholder day of -1.
    if (dayStart == kNoServerDay) {
        showNoConnection();
    } else if (isDailyRewardDue(*player, dayStart)) {
        // The callback holds its own copy of `dayStart`, so the reward is paid for the day that
        // was tested, even if the manager's value changes during the animation.
        addMark(today)->run(
            sequence(scaleTo(0.2f, 1.2f), scaleTo(0.2f, 1), call([this, dayStart] { callFuc(dayStart); })));
    }
    return true;
}

Node& DailyLoginLayer::initScrollview() {
    return initGoldStore(*add(KaScrollview::createList(kListView, kListLength), listCentre()));
}

Node& DailyLoginLayer::initGoldStore(KaScrollview& list) {
    // Counts from 0 and must stay below `kBoardDays`, as it picks the tile that is returned.
    const int today = boardDay(*player);
    std::vector<Sprite*> tiles(kBoardDays);
    for (int day = 0; day < kBoardDays; ++day) {
        // The pictures are numbered from 1, the loop from 0. With `today` at 2, the first two
        // tiles are marked as paid and the third is left for `init`; they stand at 824, 690 and
        // 556.
        tiles[day] = list.addRow(createShop(day + 1, day < today), {kRowLeft, kFirstRowY - kRowPitch * day});
    }
    return *tiles[today];
}

Ref<Sprite> DailyLoginLayer::createShop(int day, bool paid) {
    auto tile = Sprite::fromFile(KaPoint::LP(fmt::format("login/jl_dl_{}.png", day)));
    tile->add(Sprite::fromFile(KaPoint::LP(fmt::format("login/jl_day_{}.png", day))), kStampPlace);
    if (paid) addMark(*tile);
    return tile;
}

void DailyLoginLayer::callFuc(std::int64_t dayStart) {
    logDebug("今天是登陆的第几天啊： {}", player->DayRewardNum);
    // The payment is made before the notice is built, as the notice shows the amounts that it
    // returns, and the save follows so that it includes them.
    addTipsFrame(payDailyReward(*player, dayStart));
    player->saveWorldProfile();
}

void DailyLoginLayer::addTipsFrame(const DailyReward& reward) {
    Node& panel = addNotice();
    panel.add(Sprite::fromFile(KaPoint::LP("christmas/sum_Congratulations.png")), {272, 300});
    const std::string text =
        fmt::format("Rewads\n {} coins\n {} Gold feather", reward.coins, reward.goldenFeathers);
    panel.add(boldLabel(text, 36, Colour::white, {300, 300}, Align::Centre, VerticalAlign::Centre),
              {272, 150});
}

void DailyLoginLayer::showNoConnection() {
    logDebug("网络连接失败,请检查网络！！");
    Node& panel = addNotice();
    const float x = panel.middle().x;
    panel.add(boldLabel(KaPoint::RB(kNoticeTitle), 40, Colours::Orange, {303, 0}),
              {x, panel.height() * 0.8f});
    panel.add(boldLabel("Failed to connect to the Internet,please check your network!", 36, Colours::Orange,
                        {400, 0}, Align::Left),
              {x, panel.height() * 0.43f});
}

Node& DailyLoginLayer::addNotice() {
    // The panel is itself the button, so a tap anywhere on it closes the notice.
    const auto panel = plainButton(kSmallPanel, [](MenuItem& tapped) { onCloseBtnCallBack(tapped); });
    addButton(*this, panel, windowCentre());
    return *panel;
}

void DailyLoginLayer::onCloseBtnCallBack(MenuItem& notice) {
    notice.parent()->remove();
}

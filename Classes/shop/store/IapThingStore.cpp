/*
 * Sells a random choice of items for coins. The choice is kept in the `MainStore`, so changing
 * tabs rebuilds this page with the same items. A buy tap reads the reward row once, and the price,
 * the attribute changes and the receipt all come from that one reading. When the coins fall short,
 * nothing changes and a pop-up offers the coin page instead.
 */
#include "shop/store/IapThingStore.h"

#include <algorithm>

#include "core/Chance.h"
#include "core/Resources.h"
#include "shop/Rows.h"
#include "shop/store/MainStore.h"
#include "widgets/Labels.h"

namespace {

constexpr int kFewestItems = 6;
constexpr int kMostItems = 9;
constexpr int kRowsInView = 4;
constexpr int kRoomPerItem = 132;
constexpr int kListPadding = 32;
constexpr int kFirstRowDepth = 130;

constexpr int kReceiptTitle = 26;
constexpr int kNoMoneyTitle = 28;
constexpr int kNoMoneyText = 57;

// The pop-up handlers are static and have no page to ask, so they reach the player and the audio
// through here.
GameManager& manager() {
    return *GameManager::shareGameManager();
}

// Works on its own copy of the stock and erases what it draws, so no entry is drawn twice. A stock
// smaller than the count is used up whole: four entries and a count of 7 give four items.
TextList drawItems(TextList stock) {
    const int count = gameRandom().between(kFewestItems, kMostItems);
    logDebug("//物品刷新开始");
    TextList drawn;
    while (std::ssize(drawn) < count && !stock.empty()) {
        const auto item = stock.begin() + gameRandom().below(static_cast<int>(stock.size()));
        drawn.push_back(*item);
        stock.erase(item);
    }
    logDebug("//物品刷新结束");
    return drawn;
}

}  // namespace

bool IapThingStore::init() {
    logDebug("进入物品商店");
    const TextList& items = calcOrder();
    logDebug("准备 initscrollview");
    initScrollview(items);
    return true;
}

const TextList& IapThingStore::calcOrder() {
    logDebug("//毒镖");
    const TextList stock = propertyList("data/Appliance.plist").texts();
    logDebug("//毒毒镖完成");
    MainStore& shop = *MainStore::pMainStore;
    // The exchange clears the flag as it reads it, so later pages of the same shop skip the draw.
    // The returned reference is to the shop's own list, which outlives this page.
    if (std::exchange(shop.thingRefresh, false)) {
        logDebug("//调用");
        logDebug("//物品刷新");
        shop.thingOrder = drawItems(stock);
    }
    return shop.thingOrder;
}

void IapThingStore::initScrollview(const TextList& items) {
    const int count = static_cast<int>(items.size());
    // Six items give 6 * 132 + 32 = 824, and the first row then stands at 824 - 130 = 694.
    const int height = count * kRoomPerItem + kListPadding;
    addList(height);
    // Up to four rows need no scrolling, so the list then takes no drags.
    list->setTouchEnabled(count > kRowsInView);
    initGoldStore(items, height);
}

void IapThingStore::initGoldStore(const TextList& items, int height) {
    for (int row = 0; row < std::ssize(items); ++row) {
        list->addRow(createShop(items.integer(row)), {kRowLeft, height - kFirstRowDepth - kRowPitch * row});
    }
}

void IapThingStore::functionIAP(int item) {
    const TextDict reward = gameManager->readFromReward(item);
    const int coins = reward.integer(kCoins);
    // The price is a negative number of coins. With 100 gold, -100 leaves 0 and is allowed, while
    // -150 would leave -50 and is refused before anything is changed.
    if (saturatingAdd(player->gold, coins) < 0) return nomoneyAlertd();
    player->addGold(coins);
    MainStore::pMainStore->updateShow();
    changeAtt(reward);
    showReceipt(reward);
    player->saveProfile();
}

void IapThingStore::changeAtt(const TextDict& reward) {
    for (const auto& [key, name] : attributeNames()) {
        // The coins were already taken by `functionIAP`, so counting them here would charge twice.
        if (key == kCoins || reward.text(key).empty()) continue;
        // An attribute of 3 with a change of -5 becomes 0.
        player->DataDict.setDecimal(key, std::max(0.0f, player->DataDict.decimal(key) + reward.decimal(key)));
    }
}

void IapThingStore::showReceipt(const TextDict& reward) {
    PopUp* popUp = MainStore::pMainStore->addPopUp();
    popUp->panel->add(boldLabel(KaPoint::RB(kReceiptTitle), 40, Colours::Orange), PopUp::kHeading);
    int y = 260;
    for (const auto& [key, name] : attributeNames()) {
        if (reward.text(key).empty() || reward.text(key) == "0") continue;
        const int change = reward.integer(key);
        // The sign is written separately, so the number itself must have none. The lowest int has
        // no positive counterpart, which is why a plain absolute value will not do.
        const std::string line = fmt::format("{}: {}{}", name, change > 0 ? '+' : '-', saturatingAbs(change));
        popUp->panel->add(plainLabel(line, 30, Colours::Cream), {272, y});
        y -= 50;
    }
    popUp->addClosingButton("btn_confirm.png", {274, 88}, onClose2);
}

void IapThingStore::onClose2() {
    manager().player->saveProfile();
}

void IapThingStore::nomoneyAlertd() {
    PopUp* popUp = MainStore::pMainStore->addPopUp();
    popUp->raisePanel();
    popUp->panel->add(boldLabel(KaPoint::RB(kNoMoneyTitle), 30, Colours::Orange), {272, 320});
    popUp->panel->add(boldLabel(KaPoint::RB(kNoMoneyText), 26, Colours::Cream, {360, 170}, Align::Left),
                      {272, 200});
    popUp->addClosingButton("button_cancel.png", PopUp::kLeftButton, onCloseNoMoneyBg);
    popUp->addClosingButton("button_yes.png", PopUp::kRightButton, nomoneyAndTurnIAP);
}

void IapThingStore::onCloseNoMoneyBg() {
    manager().audio->playEffect(Effect::Click);
}

void IapThingStore::nomoneyAndTurnIAP() {
    onCloseNoMoneyBg();
    MainStore::pMainStore->turntotheGold();
}

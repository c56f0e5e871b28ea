/*
 * Holds the shop's frame and swaps one page at a time inside it. The tabs lead to `showPage`,
 * which records the tab in `gameManager->storeTab`, replaces the page and redraws the tab
 * pictures. The items page and its pop-ups reach the shop through `pMainStore`, which is set for
 * as long as this shop is the current one. Notifications of finished purchases rebuild the packs
 * page or show the bonus, and the purse is refreshed every frame.
 */
#include "shop/store/MainStore.h"

#include <algorithm>

#include "core/PurchaseBonus.h"
#include "core/Screens.h"
#include "shop/store/IapGiftStore.h"
#include "shop/store/IapStore.h"
#include "shop/store/IapThingStore.h"
#include "widgets/Backdrop.h"
#include "widgets/Buttons.h"
#include "widgets/Labels.h"

namespace {

// Ties a tab's id to its place, its two pictures and the method that a tap calls.
struct Tab {
    int id;
    int x;
    const char* chosen;
    const char* waiting;
    void (MainStore::*turn)();
};

constexpr Tab kTabs[] = {
    {StoreTab::Coins, 128, "button_shop_money.png", "button_shop_money2.png", &MainStore::turntotheGold},
    {StoreTab::Packs, 314, "button_shop_gift.png", "button_shop_gift2.png", &MainStore::turntotheClose},
    {StoreTab::Items, 496, "button_shop_res.png", "button_shop_res2.png", &MainStore::turntotheThing},
};

constexpr int kOverPageZ = 1;
constexpr int kFrontZ = 100;

// The pop-ups are asked before the rows of any page, even a newer one; the tabs and the close button first.
constexpr int kOverRows = Priority::OverPopUp;
constexpr int kOverPopUps = Priority::List;

// An unknown tab gives null, on which `showPage` keeps the page it has.
Ref<Layer> makePage(int tab) {
    if (tab == StoreTab::Coins) return make<IapStore>();
    if (tab == StoreTab::Packs) return make<IapGiftStore>();
    if (tab == StoreTab::Items) return make<IapThingStore>();
    return nullptr;
}

}  // namespace

MainStore::~MainStore() {
    // A newer shop may have taken the pointer before this one is destroyed, and its entry must
    // survive.
    if (pMainStore == this) pMainStore = nullptr;
}

bool MainStore::init() {
    // This must precede `showPage`, as the items page uses the pointer while it is being built.
    pMainStore = this;
    addBackdrop(*this, kGeneralBackground, kOverPageZ);
    initBg();
    addTabs();
    // The constructor has already stored the tab, so `turnTo` would find it unchanged and show
    // nothing.
    showPage(gameManager->storeTab);
    everyFrame([this] { updateShow(); });
    observe(Notification::PackGranted, [this] { refreshIap(); });
    observe(Notification::CoinsGranted, [this] { fullTips(); });
    return true;
}

void MainStore::initBg() {
    board = add(Sprite::fromFile("bg_scrollview.png"), windowCentre());
    // The list is 604 high around y 436 of the board, so it spans 134 to 738. The two strips cover
    // the areas above and below it.
    addTouchStrip({640, 200}, {windowCentre().x, 820});
    addTouchStrip({624, 300}, {316, -10});
    addButton(*board, button("button_close.png", [this] { functionBack(); }), {584, 808}, kFrontZ,
              kOverPopUps);
    Sprite* purse = board->add(Sprite::named("img_main_money.png"), {188, 784}, kOverPageZ);
    goldDigits = purse->add(digits(player->gold, Digits::Gold, kRight), {280, 28});
}

void MainStore::addTouchStrip(Size size, Point position) {
    addButton(*board, invisibleButton(size), position, 0, kOverRows);
}

void MainStore::addTabs() {
    tabs = board->add(make<Menu>(kOverPopUps), kOverPageZ);
    for (const Tab& tab : kTabs) {
        // The reference stays valid after the loop, because `kTabs` has static storage.
        const auto turn = [this, &tab] { (this->*tab.turn)(); };
        tabs->add(plainButton(tab.chosen, tab.waiting, turn), {tab.x, 80})->setTag(tab.id);
    }
}

// Unlike `turnTo`, this rebuilds the page even when it is showing, so that a pack just bought
// drops out of the list.
void MainStore::turntotheClose() {
    click();
    showPage(StoreTab::Packs);
}

void MainStore::turnTo(int tab) {
    click();
    // A tap on the open tab leaves its page and scroll position alone.
    if (gameManager->storeTab != tab) showPage(tab);
}

void MainStore::showPage(int tab) {
    // Stored before the menu is redrawn, as `refreshTheMenu` picks the chosen picture by it.
    gameManager->storeTab = tab;
    const Ref<Layer> next = makePage(tab);
    if (!next) return;
    if (page) page->remove();
    page = board->add(next, {312, 436});
    refreshTheMenu();
}

void MainStore::refreshTheMenu() {
    for (const Tab& tab : kTabs) {
        const char* picture = tab.id == gameManager->storeTab ? tab.chosen : tab.waiting;
        tabs->child<MenuItem>(tab.id)->setNormalPicture(Sprite::named(picture));
    }
}

void MainStore::updateShow() {
    goldDigits->setNumber(player->gold);
}

PopUp* MainStore::addPopUp() {
    return add(make<PopUp>(kSmallPanel, kOverRows), kFrontZ);
}

void MainStore::refreshIap() {
    turntotheClose();
    fullTips();
}

void MainStore::fullTips() {
    if (!gameManager->bridge->everyDayPopBoxOnOff() || gameManager->lastBonusFeathers == 0) return;
    // An earlier bonus panel is taken away first, so that two do not lie on each other.
    tipsCallBack();
    const auto panel = plainButton(kSmallPanel, [this] { tipsCallBack(); });
    bonus = addButton(*this, panel, windowCentre(), kFrontZ, kOverRows);

    // Keeps the index inside the table: with five tiers, 5 becomes 4 and -1 becomes 0.
    const int tier = std::clamp<int>(player->additionGift, 0, purchaseBonusTiers.size() - 1);
    const std::string text = fmt::format("reward {} golden feathers for every {:.2f} plus purchase",
                                         gameManager->lastBonusFeathers, purchaseBonusTiers[tier].spent);
    const float x = panel->middle().x;
    panel->add(boldLabel("congratulations!", 40, Colours::Orange), {x, panel->height() * 0.8f});
    panel->add(boldLabel(text, 36, Colours::Orange, {panel->width() - 100, 0}), {x, panel->height() * 0.4f});
}

void MainStore::tipsCallBack() {
    if (bonus) bonus->remove();
}

void MainStore::functionBack() {
    gameManager->tapsAllowed = true;
    quitScene();
}

void MainStore::quitScene() {
    Screens::openHub();
}

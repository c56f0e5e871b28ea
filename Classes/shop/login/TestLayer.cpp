/*
 * Builds a window with up to three tabs and swaps the page beneath them. A tab button carries its
 * `LoginTab` as a tag, which a tap passes to `showPage`. The first page goes through
 * `setSelectBtn`, which also makes its button look chosen.
 */
#include "shop/login/TestLayer.h"

#include "core/Chance.h"
#include "core/PurchaseBonus.h"
#include "core/Screens.h"
#include "shop/login/DailyLoginLayer.h"
#include "shop/login/GiftBagLayer.h"
#include "shop/login/PurcharseGift.h"
#include "widgets/Backdrop.h"
#include "widgets/Buttons.h"
#include "widgets/ChoseOnlyMenu.h"

namespace {

constexpr int kTabsY = 889;
constexpr int kLastBonusTier = purchaseBonusTiers.size() - 1;

Ref<Layer> makePage(int tab) {
    // An unknown tab falls through to the daily board, so there is a page for any number.
    if (tab == LoginTab::Bonus) return make<PurcharseGift>();
    if (tab == LoginTab::GiftBag) return make<GiftBagLayer>();
    return make<DailyLoginLayer>();
}

}  // namespace

bool TestLayer::init() {
    reseededRandom();
    addBackground(*this, kGeneralBackground);
    initLoginRwardUI();
    // This comes after the tabs are added, because it looks the start tab up among them.
    setSelectBtn(startTab);
    return true;
}

void TestLayer::initLoginRwardUI() {
    Sprite* panel = addBackground(*this, KaPoint::LP("login/jl_bg.png"));
    addButton(*panel, button("button_close.png", onCloseCallBack), {656, kTabsY});
    tabs = panel->add(ChoseOnlyMenu::create());
    addTab(LoginTab::Daily, 176);
    // The tab goes once the last tier is reached: with five tiers, at `additionGift` 4.
    if (player->additionGift < kLastBonusTier) addTab(LoginTab::Bonus, 338);
    if (player->Ntb == 0) addTab(LoginTab::GiftBag, 496);
}

void TestLayer::addTab(int tab, int x) {
    const auto picture = [tab](int look) {
        return KaPoint::LP(fmt::format("login/jl_btn_{}_{}.png", tab + 1, look));
    };
    auto item = plainButton(picture(2), picture(1), [this](MenuItem& sender) { btnCallCallBack(sender); });
    tabs->add(item, {x, kTabsY})->setTag(tab);
}

void TestLayer::setSelectBtn(int tab) {
    logDebug("mflag is {}", tab);
    // A start tab that was not offered has no button, but its page is still shown.
    if (auto* chosen = tabs->child<MenuItem>(tab)) {
        chosen->selected();
        tabs->setNowItem(chosen);
    }
    showPage(tab);
}

void TestLayer::showPage(int tab) {
    if (page) page->remove();
    page = add(makePage(tab));
}

void TestLayer::onCloseCallBack() {
    Screens::openHub();
}

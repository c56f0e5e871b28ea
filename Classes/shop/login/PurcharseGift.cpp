/*
 * Fills a scrolling list with one picture button for each entry of `purchaseBonusTiers`, marks
 * those up to the player's tier, and sends a tap on any of them to the coin page of the shop.
 */
#include "shop/login/PurcharseGift.h"

#include "core/PurchaseBonus.h"
#include "core/Screens.h"
#include "shop/Rows.h"
#include "widgets/Buttons.h"
#include "widgets/KaScrollview.h"

namespace {

constexpr Size kListView{kListWidth, 700};
constexpr int kListLength = 824;
constexpr int kFirstRowY = 758;

}  // namespace

bool PurcharseGift::init() {
    initScrollview();
    return true;
}

void PurcharseGift::initScrollview() {
    initGoldStore(*add(KaScrollview::createList(kListView, kListLength), listCentre())->content());
}

void PurcharseGift::initGoldStore(Node& list) {
    ScrollMenu* menu = list.add(make<ScrollMenu>());
    for (int tier = 0; tier < std::ssize(purchaseBonusTiers); ++tier) {
        const auto row = createShop(fmt::format("login/jl_gm_{}.png", tier + 1));
        // Half the row's own width is added to `kRowLeft`, so the left edges line up whatever the
        // picture's width.
        menu->add(row, {kRowLeft + row->middle().x, kFirstRowY - kRowPitch * tier});
        // `additionGift` is the index of the last marked tier: 2 marks rows 0, 1 and 2.
        if (tier <= player->additionGift) addMark(*row);
    }
}

Ref<MenuItem> PurcharseGift::createShop(const std::string& picture) {
    return plainButton(KaPoint::LP(picture), [this] { onClickCallBack(); });
}

void PurcharseGift::onClickCallBack() {
    click();
    Screens::openShop(StoreTab::Coins);
}

#include "shop/login/PurcharseGift.h"

#include "core/PurchaseBonus.h"
#include "core/Screens.h"
#include "shop/Rows.h"
#include "widgets/Buttons.h"
#include "widgets/KaScrollview.h"

bool PurcharseGift::init() {
    KaScrollview* list = add(KaScrollview::createList({kListWidth, 700}, 824), listCentre());
    ScrollMenu* menu = list->content()->add(make<ScrollMenu>());
    for (int tier = 0; tier < std::ssize(purchaseBonusTiers); ++tier) {
        const auto row = plainButton(KaPoint::LP(fmt::format("login/jl_gm_{}.png", tier + 1)),
                                     [this] { onClickCallBack(); });
        menu->add(row, {kRowLeft + row->middle().x, 758 - kRowPitch * tier});
        if (tier <= player->additionGift) addMark(*row);
    }
    return true;
}

void PurcharseGift::onClickCallBack() {
    click();
    Screens::openShop(StoreTab::Coins);
}

/*
 * Gives the shop's pages their list and their rows, where one id picks the row's picture, tags the
 * buy button and is passed to `functionIAP` on a tap.
 */
#include "shop/store/StorePage.h"

#include "shop/Rows.h"
#include "widgets/Buttons.h"

void StorePage::addList(float contentHeight) {
    list = add(KaScrollview::createList({kListWidth, 604}, contentHeight), {0, 0});
}

Ref<Sprite> StorePage::createShop(int id) {
    auto row = Sprite::fromFile(KaPoint::LP(fmt::format("store/shop_btn_{}.png", id)));
    auto buy = listButton("button_buy.png", [this, id] {
        click();
        functionIAP(id);
    });
    buy->setCanScale(false);
    buy->setTag(id);
    addListButton(*row, buy, {456, 60});
    return row;
}

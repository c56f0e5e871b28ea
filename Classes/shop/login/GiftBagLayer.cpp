#include "shop/login/GiftBagLayer.h"

#include "shop/Products.h"
#include "widgets/Buttons.h"
#include "widgets/QMVPageScrollView.h"

bool GiftBagLayer::init() {
    if (player->Ntb != 0) return true;
    QMVPageScrollView* pages = add(QMVPageScrollView::createGameScrollView({512, 648}, 1), listCentre());
    Node& content = *pages->content();
    content.setSize({514, 648});
    addListButton(content, plainButton(KaPoint::LP("login/jl_pop_1.jpg"), [this] { onClickCallBack(); }),
                  content.middle());
    return true;
}

void GiftBagLayer::onClickCallBack() {
    gameManager->bridge->c2d_pay(kBoyPack);
}

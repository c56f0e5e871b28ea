/*
 * Puts one poster in a paged scroll view as a button that starts the payment for the pack, or
 * leaves the page empty when `player->Ntb` is not 0.
 */
#include "shop/login/GiftBagLayer.h"

#include "shop/Products.h"
#include "shop/Purchases.h"
#include "widgets/Buttons.h"
#include "widgets/QMVPageScrollView.h"

namespace {

constexpr Size kPage{512, 648};
constexpr float kPageGap = 2;

}  // namespace

bool GiftBagLayer::init() {
    if (checkShowContent()) initScrollview();
    return true;
}

void GiftBagLayer::initScrollview() {
    Node& content = *add(QMVPageScrollView::createGameScrollView(kPage, 1), listCentre())->content();
    // The content is one page plus its gap wide: 512 + 2 = 514.
    content.setSize({kPage.width + kPageGap, kPage.height});
    initGoldStore(content);
}

void GiftBagLayer::initGoldStore(Node& page) {
    addListButton(page, createShop("login/jl_pop_1.jpg"), page.middle());
}

Ref<MenuItem> GiftBagLayer::createShop(const std::string& picture) {
    return plainButton(KaPoint::LP(picture), [this] { onClickCallBack(); });
}

void GiftBagLayer::onClickCallBack() {
    // The tap merely starts a purchase, so neither `Ntb` nor the page changes here.
    if (Purchases::mayStart()) gameManager->bridge->c2d_pay(kBoyPack);
}

/*
 * Lays out a list of products and hands buy taps to the bridge. The derived page supplies the
 * height, the badge and, through `calcOrder`, the products. It may also extend `initGoldStore`,
 * which runs once the list exists.
 */
#include "shop/store/ProductPage.h"

#include "shop/Purchases.h"
#include "shop/Rows.h"
#include "shop/store/kalibao.h"
#include "widgets/Buttons.h"
#include "widgets/Labels.h"

namespace {

constexpr int kOverRowsZ = 1;
constexpr int kFreeCoinsZ = 100;

}  // namespace

bool ProductPage::init() {
    initScrollview();
    return true;
}

void ProductPage::initScrollview() {
    addList(contentHeight);
    initGoldStore();
}

void ProductPage::initGoldStore() {
    if (gameManager->bridge->c2d_canShowQiang()) {
        // Depth 0 is the top edge of the content.
        addToList(listButton("button_shop_sp.png", [this] { functionFreeButton(); }), 0);
    }
    const std::vector<int> products = calcOrder();
    logDebug("{}", products.size());
    for (int row = 0; row < std::ssize(products); ++row) addProduct(products[row], row);
}

void ProductPage::addToList(const Ref<MenuItem>& item, float depth) {
    addListButton(*list->content(), item, {kListWidth / 2, contentHeight - depth}, kOverRowsZ);
}

void ProductPage::addProduct(int product, int row) {
    // Row 0 starts one pitch below the top and each next row one further, whether or not the
    // free-coins button is there.
    Sprite* picture = list->addRow(createShop(product), {kRowLeft, contentHeight - kRowPitch * (row + 1)});
    picture->add(anchored(boldLabel(gameManager->bridge->c2d_get_price(product), 30), kRight), {376, 32});
    picture->add(Sprite::fromFile(badge), {33, 92});
}

void ProductPage::functionIAP(int product) {
    if (Purchases::mayStart()) gameManager->bridge->c2d_pay(product);
}

void ProductPage::functionFreeButton() {
    // The pop-up joins the scene and not this page, so replacing the page does not take it away.
    director().scene()->add(make<kalibao>(), kFreeCoinsZ);
}

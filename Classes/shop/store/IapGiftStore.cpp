/*
 * Lists the packs not yet owned and, through the base page's `initGoldStore`, puts a restore
 * button below their rows.
 */
#include "shop/store/IapGiftStore.h"

#include "shop/Products.h"
#include "shop/Purchases.h"
#include "shop/Rows.h"
#include "widgets/Buttons.h"

void IapGiftStore::initGoldStore() {
    constexpr int kGapBelowRows = 104;
    ProductPage::initGoldStore();
    auto restore = listButton("button_recover.png", [this] { functionIAPrestore(); });
    restore->setCanScale(false);
    // The depth follows the number of rows: three packs put the button at 3 * `kRowPitch` + 104,
    // which is 104 below the last row's position.
    addToList(restore, kRowPitch * calcOrder().size() + kGapBelowRows);
}

std::vector<int> IapGiftStore::calcOrder() const {
    std::vector<int> order;
    for (const Product& product : allProducts()) {
        if (product.isPack() && !product.isOwnedBy(*player)) order.push_back(product.index);
    }
    return order;
}

void IapGiftStore::functionFreeButton() {
    click();
    ProductPage::functionFreeButton();
}

void IapGiftStore::functionIAPrestore() {
    click();
    if (Purchases::mayStart()) gameManager->bridge->c2d_restore();
}

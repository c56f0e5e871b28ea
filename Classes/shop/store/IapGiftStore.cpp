#include "shop/store/IapGiftStore.h"

#include "shop/Products.h"
#include "shop/Rows.h"
#include "widgets/Buttons.h"

bool IapGiftStore::init() {
    ProductPage::init();
    auto restore = listButton("button_recover.png", [this] { functionIAPrestore(); });
    restore->setCanScale(false);
    addToList(restore, kRowPitch * calcOrder().size() + 104);
    return true;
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
    gameManager->bridge->c2d_restore();
}

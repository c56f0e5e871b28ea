#pragma once

#include "shop/store/ProductPage.h"

/// The shop's page of the packs that the player does not own yet, with the button that restores bought ones.
class IapGiftStore : public ProductPage {
public:
    IapGiftStore() : ProductPage(1880, "store/img_hot.png") {}

private:
    std::vector<int> calcOrder() const override;
    void initGoldStore() override;
    void functionFreeButton() override;
    void functionIAPrestore();
};

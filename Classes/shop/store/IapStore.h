#pragma once

#include "shop/store/ProductPage.h"

/// The shop's page of coin packs.
class IapStore : public ProductPage {
public:
    IapStore() : ProductPage(956, "store/img_new.png") {}

private:
    std::vector<int> calcOrder() const override;
};

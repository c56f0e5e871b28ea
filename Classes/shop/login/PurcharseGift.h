#pragma once

#include "shop/login/LoginPage.h"

/// The tiers of the purchase bonus, with a mark on those that have been paid. Each leads to the shop.
class PurcharseGift : public LoginPage {
public:
    bool init() override;

private:
    void initScrollview();
    /// Fills the list with the tiers.
    void initGoldStore(Node& list);
    /// The row of a tier.
    Ref<MenuItem> createShop(const std::string& picture);
    void onClickCallBack();
};

#pragma once

#include "shop/login/LoginPage.h"

/// The tiers of the purchase bonus, with a mark on those that have been paid. Each leads to the shop.
class PurcharseGift : public LoginPage {
public:
    bool init() override;

private:
    void onClickCallBack();
};

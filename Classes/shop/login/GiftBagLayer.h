#pragma once

#include "shop/login/LoginPage.h"

/// Offers the boy's pack; empty once it is owned.
class GiftBagLayer : public LoginPage {
public:
    bool init() override;

private:
    void onClickCallBack();
};

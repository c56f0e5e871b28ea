#pragma once

#include "shop/login/LoginPage.h"

/// Offers the boy's pack; empty once it is owned.
class GiftBagLayer : public LoginPage {
public:
    bool init() override;

private:
    /// Whether there is anything to offer.
    bool checkShowContent() const { return player->Ntb == 0; }
    void initScrollview();
    /// Puts the offer on the page.
    void initGoldStore(Node& page);
    /// The poster of an offer, as a button.
    Ref<MenuItem> createShop(const std::string& picture);
    void onClickCallBack();
};

#pragma once

#include "shop/OfferPopUp.h"

/// Offers the boy's pack to a player who chooses him without owning it.
class askFriend : public OfferPopUp {
public:
    askFriend() : OfferPopUp(Priority::Screen) {}

    /// The offer is the same whichever child was tapped.
    static Ref<askFriend> createWithSex(int) { return make<askFriend>(); }

    bool init() override;

private:
    void initUI();
    void functionBuy();
    void functionQuit() { remove(); }
};

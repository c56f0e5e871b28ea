#pragma once

#include "shop/OfferPopUp.h"

/// The free-coins pop-up, which leads to the Java side's offer wall. It grants nothing itself.
class kalibao : public OfferPopUp {
public:
    kalibao() : OfferPopUp(Priority::OverList) {}

    bool init() override;

private:
    /// Opens the offer wall.
    void buy();
    void back();
};

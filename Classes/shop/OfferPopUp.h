#pragma once

#include "core/girlsObject.h"
#include "widgets/MaskLayercolor.h"

/// The base of the pop-ups that lead to an offer of the Java side: a veil that takes every touch.
class OfferPopUp : public MaskLayercolor, public girlsObject {
public:
    explicit OfferPopUp(int priority) : MaskLayercolor(priority) { logDebug("Mission Layer init"); }

    bool onTouchBegan(const Touch&) override {
        logDebug("touch began");
        return true;
    }

private:
    void onEnter() override { logDebug("on enter called"); }
    void onExit() override { logDebug("on exit called"); }
};

#pragma once

#include "core/Prelude.h"

/// A layer that claims every touch that reaches it, and notes its touches, its entry and its exit in the
/// debug log.
template <class BaseLayer>
class Traced : public BaseLayer {
public:
    using BaseLayer::BaseLayer;

    bool onTouchBegan(const Touch&) override {
        logDebug("touch began");
        return true;
    }

protected:
    void onEnter() override { logDebug("on enter called"); }
    void onExit() override { logDebug("on exit called"); }
};

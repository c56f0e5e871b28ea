/*
 * Shows the logo in the middle of the window and opens the title after 1.5 seconds.
 */
#include "story/logoLayer.h"

#include "core/Screens.h"

namespace {

constexpr float kLogoSeconds = 1.5f;

}  // namespace

bool logoLayer::init() {
    logDebug("Alert Layer init");
    add(Sprite::fromFile("androidlogo.png"), windowCentre());
    after(kLogoSeconds, [this] { updateend(); });
    return true;
}

void logoLayer::updateend() {
    Screens::openTitle();
}

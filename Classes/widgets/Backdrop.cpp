/*
 * Adds a screen's picture, bottom strip and tips as separate children of the screen node, so their
 * z values decide what covers what.
 */
#include "widgets/Backdrop.h"

#include "widgets/Labels.h"
#include "widgets/TipsLayer.h"

namespace {

constexpr int kTipsZ = 10;

}  // namespace

Sprite* addBackground(Node& screen, const std::string& picture, int z) {
    return screen.add(Sprite::fromFile(picture), windowCentre(), z);
}

Sprite* addWaveStrip(Node& screen, int z) {
    // Anchored by its bottom edge at height 0, so it sits on the window's edge whatever its
    // height.
    return screen.add(anchored(Sprite::fromFile("bg_wavetips.png"), kBottom), {windowCentre().x, 0}, z);
}

void addTips(Node& screen) {
    screen.add(make<TipsLayer>(), kTipsZ);
}

void addBackdrop(Node& screen, const std::string& picture, int stripZ) {
    addBackground(screen, picture);
    addWaveStrip(screen, stripZ);
    addTips(screen);
}

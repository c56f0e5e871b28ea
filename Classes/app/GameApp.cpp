/*
 * Sets up the game at launch and pauses or resumes it as it leaves and returns to the front. The
 * launch fixes the frame rate and design size before it builds the first scene, and the save
 * listener is in place before recorded purchases are applied.
 */
#include "app/GameApp.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Shared.h"
#include "core/ZelUserDefault.h"
#include "engine/platform/Audio.h"
#include "shop/GrantWarnings.h"
#include "shop/Purchases.h"
#include "story/logoLayer.h"
#include "widgets/SaveNoticePopUp.h"

namespace {

constexpr int kTallestDesign = 1136;
constexpr float kFrameInterval = 1.0f / 60;

}  // namespace

GameApp::~GameApp() {
    resetSharedObjects();
}

// The height is what the window has at the 640 scale, cut to whole units and then clamped. A 768 x
// 1024 window has scale 1.2, so 853 becomes 960; a width of 0 skips the division and also ends at
// 960.
Size GameApp::designSizeFor(Size frame) {
    const int height = frame.width > 0 ? truncateToInt(frame.height / (frame.width / kDesignGrid.width)) : 0;
    return {kDesignGrid.width, std::clamp(height, static_cast<int>(kDesignGrid.height), kTallestDesign)};
}

bool GameApp::onLaunch() {
    director().setFrameInterval(kFrameInterval);
    const Size frame = director().frameSize();
    logDebug("{:f},{:f}", frame.width, frame.height);
    director().setDesignSize(designSizeFor(frame));
    ZelUserDefault::shared()->listen(SaveNoticePopUp::show);
    Purchases::applyRecorded();
    tellOfADamagedRecord();
    director().replaceScene(logoLayer::scene());
    return true;
}

void GameApp::onBackground() {
    director().pause();
    if (GameAudio::isOn()) director().audio().pauseMusic();
}

void GameApp::onForeground() {
    director().resume();
    if (GameAudio::isOn()) director().audio().resumeMusic();
    const GameManager* gameManager = GameManager::shareGameManager();
    if (gameManager->player->showsAds()) gameManager->bridge->c2d_ShowInterstitialAd();
}

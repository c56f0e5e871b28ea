/*
 * Gives the rest of the game one place to change screens, so callers need not include the headers
 * of the scenes. The opening functions build a new scene and hand it to the director in place of
 * the running one, while the making functions return an object and leave the current scene alone.
 * One more function passes on a request flag kept by the wardrobe layer.
 */
#include "core/Screens.h"

#include "core/GameManager.h"
#include "event/EventLayer.h"
#include "minigames/battle/GameStartScene.h"
#include "minigames/cards/FlopGameLayer.h"
#include "minigames/gifts/christmasGift.h"
#include "minigames/link/linklookLayer.h"
#include "month/ExecuteLayer.h"
#include "month/MainLayer.h"
#include "shop/askFriend.h"
#include "shop/gametask.h"
#include "shop/login/TestLayer.h"
#include "shop/store/MainStore.h"
#include "story/BeginScene.h"
#include "story/EndLayer.h"
#include "story/MapLayer.h"
#include "wardrobe/clothesLayer.h"

namespace {

// Takes the reference by value and moves it on, so this helper keeps no hold on the scene.
void goTo(Ref<Scene> scene) {
    director().replaceScene(std::move(scene));
}

}  // namespace

void Screens::openTitle() {
    goTo(BeginScene::scene());
}

void Screens::openHub() {
    goTo(MainLayer::scene());
}

void Screens::openEnding() {
    goTo(EndLayer::scene());
}

void Screens::openShop(int tab) {
    goTo(MainStore::scene(tab));
}

void Screens::openLoginWindow(int tab) {
    goTo(TestLayer::createScene(tab));
}

void Screens::openWardrobe() {
    goTo(clothesLayer::scene());
}

void Screens::openExecution() {
    goTo(ExecuteLayer::scene());
}

void Screens::openTownMap() {
    goTo(MapLayer::scene());
}

void Screens::openBattleIntro() {
    goTo(GameStartScene::scene());
}

void Screens::openLinkGame() {
    goTo(linklookLayer::scene());
}

void Screens::openCardFlip() {
    goTo(FlopGameLayer::createScene());
}

void Screens::openGiftCatching() {
    goTo(christmasGift::scene());
}

Ref<ScriptedEvent> Screens::makeEvent(int event, PlayerSprite* avatar) {
    return EventLayer::newLayer(event, avatar);
}

Ref<MissionBoard> Screens::makeMissions() {
    return make<gametask>();
}

Ref<Node> Screens::makeBoyOffer() {
    return askFriend::createWithSex(kMale);
}

// Reads the flag and clears it in one step, so a request is answered with true once; the next call
// gives false until the flag is set again.
bool Screens::takeWardrobePanelRequest() {
    return std::exchange(clothesLayer::isActiveClothesButton, false);
}

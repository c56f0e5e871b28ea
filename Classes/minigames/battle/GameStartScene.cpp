/*
 * Leads into the hunt by a chain of callbacks: the title card's exit shows the rules, the tap on
 * them plays an event, and the end of that event replaces this scene with the battle.
 */
#include "minigames/battle/GameStartScene.h"

#include "minigames/GameParts.h"
#include "minigames/battle/playMonsterScene.h"
#include "widgets/Backdrop.h"

namespace {

constexpr int kFirstHuntEvent = 43;
constexpr int kHuntEvent = 5;
constexpr int kEventZ = 100;

}  // namespace

bool GameStartScene::init() {
    gameManager->audio->stopMusic();
    addBackground(*this, playMonsterScene::kBackground);
    calltitle();
    return true;
}

void GameStartScene::calltitle() {
    showTitleCard(*this, "class_41s.png", [this] { functionEventback(); });
}

void GameStartScene::functionEventback() {
    showRules(*this, "explore_pop1.png", [this] { menuCloseCallback(); });
}

void GameStartScene::menuCloseCallback() {
    // The guide flag is set when the battle's tutorial has been read through, so the first-hunt
    // event plays until then.
    playEvent(player->adventureGuide != 0 ? kHuntEvent : kFirstHuntEvent, kEventZ);
}

void GameStartScene::onEventFin(ScriptedEvent& event) {
    if (event.eventID == kHuntEvent || event.eventID == kFirstHuntEvent) {
        director().replaceScene(playMonsterScene::scene());
    }
}

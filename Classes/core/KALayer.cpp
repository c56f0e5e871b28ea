#include "core/KALayer.h"

#include "core/GameManager.h"

void KALayer::playEvent(int event, int z) {
    GameManager::shareGameManager()->addEvent(*this, event, z);
}

bool KALayer::playOnce(int event, int z) {
    Player& player = *GameManager::shareGameManager()->player;
    if (player.hasSeen(event)) return false;
    playEvent(event, z);
    player.saveProfile();
    return true;
}

void ScriptedEvent::finish() {
    if (auto* opener = dynamic_cast<KALayer*>(parent())) opener->onEventFin(*this);
    remove();
}

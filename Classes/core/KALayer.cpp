#include "core/KALayer.h"

#include <vector>

#include "core/GameManager.h"
#include "core/Screens.h"

namespace {

Player& player() {
    return *GameManager::shareGameManager()->player;
}

}  // namespace

void KALayer::playEvent(int event, int z) {
    GameManager::shareGameManager()->addEvent(*this, event, z);
}

void KALayer::playToEnd(int event, int z, std::initializer_list<int> alsoSeen) {
    Ref<ScriptedEvent> scene = Screens::makeEvent(event, nullptr);
    scene->whenOver = [seen = std::vector<int>(alsoSeen), event] {
        player().eventArray.addOnce(event);
        for (const int mark : seen) player().eventArray.addOnce(mark);
        player().saveSafely();
    };
    add(scene, z);
}

bool KALayer::playOnce(int event, int z) {
    if (player().hasSeen(event)) return false;
    playToEnd(event, z);
    return true;
}

void ScriptedEvent::finish() {
    if (whenOver) std::exchange(whenOver, nullptr)();
    if (auto* opener = dynamic_cast<KALayer*>(parent())) opener->onEventFin(*this);
    remove();
}

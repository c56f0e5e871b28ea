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

void KALayer::playMarkedAtEnd(int event, int z, std::initializer_list<int> alsoSeen) {
    Ref<ScriptedEvent> scene = Screens::makeEvent(event, nullptr);
    scene->whenOver = [seen = std::vector<int>(alsoSeen), event] {
        player().eventArray.addOnce(event);
        for (const int mark : seen) player().eventArray.addOnce(mark);
    };
    add(scene, z);
}

bool KALayer::playOnce(int event, int z) {
    if (player().hasSeen(event)) return false;
    playMarkedAtEnd(event, z);
    return true;
}

ScriptedEvent::ScriptedEvent() : keeping(player().keepScene()) {}

void ScriptedEvent::applyWithin(const std::function<void(Player&)>& change) {
    // Told as an error, which fails the tests and the test player: after the end, the change would reach the
    // file with some later save, on its own.
    if (over) logError("Event {}: a change of the scene made after its end", eventID);
    change(player());
}

void ScriptedEvent::finish() {
    if (whenOver) std::exchange(whenOver, nullptr)();
    over = true;
    keeping.end();
    if (auto* opener = dynamic_cast<KALayer*>(parent())) opener->onEventFin(*this);
    remove();
}

void ScriptedEvent::onExit() {
    over = true;
    keeping.cutShort();
}

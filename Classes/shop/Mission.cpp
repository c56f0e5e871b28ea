#include "shop/Mission.h"

#include <algorithm>

#include "core/Attributes.h"
#include "core/Prelude.h"

namespace {

bool hasSeenAny(const Player& player, int firstEvent, int lastEvent) {
    for (int event = firstEvent; event <= lastEvent; ++event) {
        if (player.hasSeen(event)) return true;
    }
    return false;
}

int wits(const Player& player) {
    if (!player.DataDict.contains(Attribute::Iq)) logDebug("iqqqq");
    return player.attribute(Attribute::Iq);
}

auto countClothes(const Player& player, const TextList& wings) {
    return std::ranges::count_if(player.ownedClothes(),
                                 [&](const auto& item) { return !wings.contains(item); });
}

}  // namespace

bool Mission::isClaimedBy(const Player& player) const {
    return player.taskArray.contains(tag) || player.nomoveTask.contains(tag);
}

void Mission::claim(Player& player) const {
    player.addGold(toInt(gold));
    (only ? player.nomoveTask : player.taskArray).addOnce(tag);
}

// assets/data/missions.data words these goals for the player.
bool isMissionMet(int tag, const Player& player, const TextList& wings) {
    // clang-format off
    switch (tag) {
        case 1: return player.hasSeen(1);             // The status screen's introduction.
        case 2: return hasSeenAny(player, 200, 219);  // A talk at home.
        case 3: return player.hasSeen(671);           // Meeting Wren.
        case 4: return player.missionDict.integer("buycloth") == 1;
        case 5: return wits(player) >= 100;
        case 6: return player.attribute(Attribute::Glamour) >= 100;
        case 7: return player.hasSeen(421);           // A second week at the bakery.
        case 8: return player.hasSeen(461);           // A second week on the farm.
        case 9: return player.hasSeen(641);           // Meeting Odo.
        case 10: return player.hasSeen(631);          // Meeting Tamsin.
        case 11: return countClothes(player, wings) >= 10;
        case 12: return player.attribute(Attribute::Glamour) >= 300;
        case 13: return player.hasSeen(314);          // Stumping Miss Thistle.
        case 14: return player.attribute(Attribute::Thoughtfulness) >= 400;
        case 15: return player.gold >= 10'000;
        case 16: return player.hasSeen(364);          // Disarming Tamsin.
        case 17: return player.gold >= 100'000;
        default: return false;
    }
    // clang-format on
}

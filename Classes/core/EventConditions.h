#pragma once

#include "core/TextDict.h"

class Player;

/// The moment at which a table of dynamic events is consulted.
struct Occasion {
    int place = 0;     ///< The place being visited, on an outing.
    int activity = 0;  ///< The activity just done, after a week.
};

/// Whether every condition column of an event row holds. An empty column is no condition.
bool eventConditionsHold(const TextDict& row, const Player& player, Occasion occasion);

/// The event of the table that is due now, or 0. Among several, one of those of priority 1 is drawn; without
/// such, the last one of priority 9 or less wins.
int chooseDynamicEvent(const Table& table, const Player& player, Occasion occasion);

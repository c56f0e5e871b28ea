#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/GameManager.h"

/// One thing that an exchange asks for.
struct Payment {
    std::string key;  ///< A piece, a feather colour or `kCoins`.
    int needed = 0;
    int held = 0;

    bool isShort() const { return held < needed; }
};

/// The row that says which pieces build these clothes; null if there is none.
const TextDict* whichPieceDict(const GameManager& manager, int clothes);
/// The row that says what these wings cost; null if there is none.
const TextDict* whichWingsDict(const GameManager& manager, int wings);

/// What an item of the `OutfitSlot` is exchanged for. An item without a row logs an error and gives nothing.
std::optional<std::vector<Payment>> exchangeCost(const GameManager& manager, const std::string& slot,
                                                 int item);

/// Takes the feathers and coins.
void pay(Player& player, const std::vector<Payment>& cost);

#pragma once

#include <string>
#include <vector>

#include "core/TextDict.h"
#include "engine/base/Random.h"

/// One card of the June game: the prize that it shows and the place where it lies.
struct DealtCard {
    std::string kind;       ///< The prize's key.
    std::string name;       ///< What the card calls the prize.
    std::string prizeText;  ///< What the result calls it.
    int amount = 1;         ///< What a pair pays.
    int place = 0;          ///< 0 to 15, row by row from the top.
};

/// Deals a pair of coins, a pair of each feather and pairs of three different pieces on sixteen shuffled
/// places. With fewer than three pieces in the table it logs an error and deals nothing.
std::vector<DealtCard> dealCards(const Table& pieceRows, engine::Random& random);

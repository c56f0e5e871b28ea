/*
 * Works out what an exchange costs and takes the payment. exchangeCost() finds the item's row in
 * the wing or the piece table and sets each amount asked beside what the player holds; the caller
 * can test these with isShort() and then hand the same list to pay().
 */
#include "wardrobe/Exchange.h"

#include <algorithm>

namespace {

// These serve both as the columns of a wing row and as the keys of the payments, in the order in
// which the cost lists them.
constexpr const char* kWingPayments[] = {Feather::White, Feather::Black, Feather::Blue,
                                         Feather::Red,   Feather::Gold,  kCoins};

const TextDict* firstRow(const Table& table, const char* column, int value) {
    // If several rows carry the same value, the first one counts.
    const auto row =
        std::ranges::find(table, value, [&](const TextDict& each) { return each.integer(column); });
    return row == table.end() ? nullptr : &*row;
}

std::vector<Payment> wingsCost(const Player& player, const TextDict& row) {
    std::vector<Payment> cost;
    for (const std::string key : kWingPayments) {
        // An empty cell means that this payment is not asked for, so it gets no entry.
        if (row.text(key).empty()) continue;
        // Coins are kept in player.gold, apart from the feathers' dictionary.
        cost.push_back(
            {key, row.integer(key), key == kCoins ? player.gold : player.FeathersDict.integer(key)});
    }
    return cost;
}

std::vector<Payment> piecesCost(const Player& player, const TextDict& row) {
    const std::string& key = row.text("key");
    logDebug("keyname is {}", key);
    return {{key, row.integer("count"), player.PieceDict.integer(key)}};
}

}  // namespace

const TextDict* whichPieceDict(const GameManager& manager, int clothes) {
    return firstRow(manager.pieceRows, "clothID", clothes);
}

const TextDict* whichWingsDict(const GameManager& manager, int wings) {
    return firstRow(manager.wingRows, "wingID", wings);
}

std::optional<std::vector<Payment>> exchangeCost(const GameManager& manager, const std::string& slot,
                                                 int item) {
    // Any slot other than the wings is looked up in the piece table.
    const bool wings = slot == OutfitSlot::Wing;
    if (const TextDict* row = wings ? whichWingsDict(manager, item) : whichPieceDict(manager, item)) {
        return wings ? wingsCost(*manager.player, *row) : piecesCost(*manager.player, *row);
    }
    logError("{} has no row for item {}", manager.AddBoy(wings ? "csv/wing.csv" : "csv/piece.csv"), item);
    return std::nullopt;
}

// Does not compare needed with held, so isShort() has to be asked beforehand. Pieces pass through
// untouched, being neither feathers nor coins.
void pay(Player& player, const std::vector<Payment>& cost) {
    for (const Payment& payment : cost) {
        // A need of 5 becomes a change of -5; the saturating form also copes with the lowest int,
        // which a plain minus would overflow.
        const int change = saturatingSubtract(0, payment.needed);
        if (isFeather(payment.key)) player.FeathersDict.add(payment.key, change);
        if (payment.key != kCoins) continue;
        logDebug("之前是多少{}", player.gold);
        player.addGold(change);
        logDebug("之后是多少{}", player.gold);
    }
}

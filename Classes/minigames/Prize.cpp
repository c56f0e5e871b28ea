/*
 * Maps a prize key to its picture and to the player's store that it is added to.
 */
#include "minigames/Prize.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/Player.h"

bool isFeatherPrize(std::string_view key) {
    return std::ranges::find(kFeatherPrizes, key) != kFeatherPrizes.end();
}

std::string prizePicture(const std::string& key) {
    // Coins and feathers share the "wing_" pictures: "blue" gives "piece/wing_blue.png".
    if (key == kCoinsPrize || isFeatherPrize(key)) return fmt::format("piece/wing_{}.png", key);
    return fmt::format("piece/{}.png", key);
}

// A key that is neither coins nor a feather is taken for a clothing piece without a check.
void grantPrize(Player& player, const std::string& key, int amount) {
    if (key == kCoinsPrize) {
        player.addGold(amount);
    } else {
        (isFeatherPrize(key) ? player.FeathersDict : player.PieceDict).add(key, amount);
    }
}

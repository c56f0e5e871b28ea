/*
 * Holds the table of what can be bought and the steps that give a product to a player. A product
 * is looked up by its index; `payOut` adds the currencies, while `unlock` records the ownership
 * and adds the outfit items. They are separate so that a pack can be restored or renewed without
 * paying its coins again. Neither saves the player, which is left to the caller.
 */
#include "shop/Products.h"

#include <algorithm>

#include "core/Attributes.h"

namespace {

using enum Product::Repeat;

// The rows in assets/art/shop/products.art tell the player what is listed here.
// clang-format off
constexpr Product kProducts[] = {
    {.index = 1, .coins = 1'000, .goldenFeathers = 1},
    {.index = 2, .coins = 3'500, .goldenFeathers = 3},
    {.index = 3, .coins = 9'000, .goldenFeathers = 7},
    {.index = 4, .coins = 15'000, .goldenFeathers = 10},
    {.index = 5, .coins = 25'000, .goldenFeathers = 15},
    {.index = 6, .coins = 60'000, .goldenFeathers = 30},
    {.index = 7, .coins = 1'000'000, .goldenFeathers = 90},
    {.index = 8, .coins = 5'000, .goldenFeathers = 7, .packId = "monsterboy", .boyItems = {139, 146}},
    {.index = 9, .coins = 5'000, .goldenFeathers = 7, .packId = "monstergirl", .girlItems = {131, 138}},
    {.index = 10, .coins = 10'000, .goldenFeathers = 10, .packId = "gifthead", .flag = &Player::noAD,
     .girlItems = {148, 154, 151}, .boyItems = {156, 162, 159}},
    {.index = 11, .coins = 5'000, .goldenFeathers = 10, .packId = "eye", .repeat = Ignored},
    {.index = 12, .coins = 10'000, .goldenFeathers = 15, .flag = &Player::aizeer, .repeat = Ignored,
     .announced = false},
    {.index = 13, .coins = 10'000, .goldenFeathers = 10, .packId = "gongboy", .boyItems = {387, 396},
     .repeat = RenewsUnlessRestored},
    {.index = 14, .coins = 10'000, .goldenFeathers = 10, .packId = "gonggirl", .girlItems = {397, 406},
     .repeat = RenewsUnlessRestored},
    {.index = 15, .coins = 5'000, .goldenFeathers = 10, .packId = "RMBhair", .girlItems = {219, 326},
     .boyItems = {165, 218}, .repeat = RenewsUnlessRestored},
    {.index = 16, .coins = 10'000, .goldenFeathers = 15, .packId = "mojingling", .flag = &Player::packb},
    {.index = 17, .coins = 50'000, .goldenFeathers = 15, .packId = "guangan", .flag = &Player::packa},
    {.index = 18, .coins = 5'000, .goldenFeathers = 7, .packId = "RMBhat", .girlItems = {427, 435},
     .boyItems = {422, 426}, .extraFeathers = 1, .repeat = RenewsUnlessRestored},
    {.index = kBoyPack, .coins = 10'000, .goldenFeathers = 1, .whiteFeathers = 20, .flag = &Player::Ntb,
     .repeat = Ignored},
};
// clang-format on

void addItems(TextList& owned, const ItemRange& range) {
    // Both ends count: {139, 146} adds eight items. {148, 154, 151} leaves out 151 and adds six.
    // The default range, 0 to -1, never enters the loop, so a pack with nothing for one child adds
    // nothing there.
    for (int item = range.first; item <= range.last; ++item) {
        if (item != range.except) owned.addOnce(item);
    }
}

}  // namespace

// Where there is a `packId` it decides alone, and the flag is not looked at. Product 12 has only a
// flag, so it is owned once that is 1. Coin packs have neither and are never owned, so each
// purchase of one pays in full.
bool Product::isOwnedBy(const Player& player) const {
    return packId ? player.buyStoreDance.contains(packId) : flag && player.*flag == 1;
}

void Product::payOut(Player& player) const {
    player.addGold(coins);
    player.FeathersDict.add(Feather::Gold, goldenFeathers);
    if (whiteFeathers > 0) player.FeathersDict.add(Feather::White, whiteFeathers);
}

// A repeated grant may run this again, as it pays nothing: the flag stays 1 and the entries go in
// through `addOnce`. For a coin pack it does nothing, having no entry, no flag and two empty
// ranges.
void Product::unlock(Player& player) const {
    if (packId) player.buyStoreDance.addOnce(packId);
    if (flag) player.*flag = 1;
    addItems(player.clothesArray, girlItems);
    addItems(player.clothesArrayBoy, boyItems);
}

std::span<const Product> allProducts() {
    return kProducts;
}

// Compares the `index` field and not the place in the array, where product 1 stands at 0. The
// pointer leads into the static table, so it stays valid and must not be deleted.
const Product* findProduct(int index) {
    const auto found = std::ranges::find(kProducts, index, &Product::index);
    return found == std::end(kProducts) ? nullptr : found;
}

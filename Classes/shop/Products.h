#pragma once

#include <span>

#include "core/Player.h"

/// The product that lets the player choose the boy.
inline constexpr int kBoyPack = 19;

/// The outfit items from `first` to `last`, less `except`.
struct ItemRange {
    int first = 0;
    int last = -1;
    int except = 0;
};

/// Something that the Java side sells: a coin pack, which can be bought again and again, or a pack, which is
/// owned for good.
struct Product {
    /// What it does to a pack that is owned already to be reported once more.
    enum class Repeat { Renews, RenewsUnlessRestored, Ignored };

    int index = 0;

    // Paid for each coin pack, and for the first purchase of a pack.
    int coins = 0;
    int goldenFeathers = 0;
    int whiteFeathers = 0;

    /// The pack's entry in `Player::buyStoreDance`. A pack without one is known by its flag.
    const char* packId = nullptr;
    int Player::*flag = nullptr;
    ItemRange girlItems = {};
    ItemRange boyItems = {};
    /// Golden feathers for every purchase, repeated ones too.
    int extraFeathers = 0;
    Repeat repeat = Repeat::Renews;
    /// Whether the shop hears that the pack was granted.
    bool announced = true;

    bool isPack() const { return packId || flag; }
    bool isOwnedBy(const Player& player) const;

    /// Pays the coins and the feathers.
    void payOut(Player& player) const;
    /// Makes the player the owner of the pack and of all that is in it.
    void unlock(Player& player) const;
};

/// In the order of their indices.
std::span<const Product> allProducts();

/// Null if there is no such product.
const Product* findProduct(int index);

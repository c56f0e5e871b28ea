#pragma once

#include <string>
#include <vector>

#include "core/TextDict.h"
#include "engine/base/Random.h"
#include "engine/data/Value.h"

class Player;

inline constexpr char kGiftTableFile[] = "data/christmasItmes.plist";

/// What the December parcels hold, and how much of it has been caught.
class GiftCatch {
public:
    /// Reads the table from key to amount. If it is empty or malformed, logs where and holds nothing.
    GiftCatch(const engine::Value& table, const std::string& file);

    bool hasGifts() const { return !amounts.empty(); }
    /// The key of a parcel; each is as likely as any other. There must be gifts.
    std::string drawKey(engine::Random& random) const;
    void add(const std::string& key) { caught.add(key, amounts.integer(key)); }

    /// Hands over what was caught of the pieces, the coins and the feathers. It does not save.
    void grant(Player& player) const;
    /// The six figures of the result: two pieces as "1:0", the coins, and the four feathers.
    std::vector<std::string> tally() const;

    /// What an opened parcel shows.
    static std::string caughtPicture(const std::string& key);
    static bool isPiece(const std::string& key);

private:
    TextDict amounts;
    TextDict caught;
};

#pragma once

#include <string>
#include <string_view>

#include "core/TextList.h"
#include "core/girlsObject.h"

/// How an outfit item is obtained: for coins, with a pack, for clothing pieces, or for feathers.
enum class Offer { Normal, Iap, Piece, Wings };

/// The outfit items that exist for this game's child in one age group. A `slot` is an `OutfitSlot`.
class WardrobeLists : public girlsObject {
public:
    explicit WardrobeLists(int ageGroup) : ageGroup(ageGroup) {}

    /// The ids that are offered in one way for one slot, in the order of their file.
    TextList items(std::string_view slot, Offer offer) const;

    /// Whether the item can be worn in the slot at this age, owned or not.
    bool isValid(std::string_view slot, std::string_view item) const;

    /// What the child wears in the slot when nothing else fits; 0 for nothing.
    int defaultItem(std::string_view slot) const;

    /// What the wardrobe shows on one shelf, a `WardrobeCategory`. Items of packs appear once they are owned.
    TextList listed(int category) const;

    /// Whether the item is still to be exchanged for pieces or feathers.
    bool isExchangeItem(std::string_view item) const;

private:
    TextList ownedPackItems(std::string_view slot) const;
    TextList eyeStyles() const;

    int ageGroup;
};

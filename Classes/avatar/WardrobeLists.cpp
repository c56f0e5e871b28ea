/*
 * Answers which outfit items exist, fit, are owned or serve as defaults, by reading property lists
 * keyed by offer and age group. The other queries on outfit slots build on the lookup by slot and
 * offer, and ownership comes from the player. The lists are returned by value, so callers can
 * filter and join them without changing the loaded data.
 */
#include "avatar/WardrobeLists.h"

#include <algorithm>

#include "core/Resources.h"

namespace {

// Indexed by the value of Offer, so the order must follow that enumeration.
constexpr const char* kOfferNames[] = {"normal", "iap", "piece", "wings"};
constexpr Offer kOffers[] = {Offer::Normal, Offer::Iap, Offer::Piece, Offer::Wings};
constexpr char kEyePack[] = "eye";

struct DefaultOutfit {
    int clothes;
    int hairTop;
    int hairBack;
};
constexpr DefaultOutfit kGirlOutfits[] = {{94, 118, 119}, {95, 120, 121}};
constexpr DefaultOutfit kBoyOutfits[] = {{104, 114, 0}, {105, 116, 0}};

TextList joined(std::initializer_list<TextList> lists) {
    TextList all;
    for (const TextList& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

}  // namespace

TextList WardrobeLists::items(std::string_view slot, Offer offer) const {
    // The wing slot and the wings offer go only with each other; a mixed pair gives an empty list.
    // This lets isValid try all offers for a slot.
    if ((slot == OutfitSlot::Wing) != (offer == Offer::Wings)) return {};
    // For example, pack items are under iap_s in age group 1 and under iap_m in any other.
    const std::string key =
        fmt::format("{}_{}", kOfferNames[static_cast<int>(offer)], ageGroup == 1 ? 's' : 'm');
    const auto entry = [&](const char* file) -> const Value& {
        return propertyList(gameManager->AddBoy(file))[key];
    };
    if (slot == OutfitSlot::HairTop) return entry("data/toufa.plist")["top"].texts();
    if (slot == OutfitSlot::HairBack) return entry("data/toufa.plist")["back"].texts();
    if (slot == OutfitSlot::HeadDress) return entry("data/accessories.plist").texts();
    // Clothes and wings share this file; the wings offer in the key keeps them apart.
    return entry("data/Clothes.plist").texts();
}

bool WardrobeLists::isValid(std::string_view slot, std::string_view item) const {
    return std::ranges::any_of(kOffers, [&](Offer offer) { return items(slot, offer).contains(item); });
}

// A boy's back hair is 0, and so is any slot without a default, such as the head dress. Callers
// take 0 as nothing to wear.
int WardrobeLists::defaultItem(std::string_view slot) const {
    const DefaultOutfit& outfit = (player->isGirl() ? kGirlOutfits : kBoyOutfits)[ageGroup == 1 ? 0 : 1];
    if (slot == OutfitSlot::Clothes) return outfit.clothes;
    if (slot == OutfitSlot::HairTop) return outfit.hairTop;
    return slot == OutfitSlot::HairBack ? outfit.hairBack : 0;
}

TextList WardrobeLists::listed(int category) const {
    using namespace OutfitSlot;
    switch (category) {
        case WardrobeCategory::Clothes:
            // The shelf shows joined lists in this order. Clothes for pieces appear whether owned
            // or not, unlike those from packs.
            return joined(
                {items(Clothes, Offer::Normal), ownedPackItems(Clothes), items(Clothes, Offer::Piece)});
        case WardrobeCategory::Hair:
            return joined({items(HairTop, Offer::Normal), items(HairBack, Offer::Normal),
                           ownedPackItems(HairBack), ownedPackItems(HairTop)});
        case WardrobeCategory::Eyes:
            return eyeStyles();
        case WardrobeCategory::HeadDress:
            return joined({items(HeadDress, Offer::Normal), ownedPackItems(HeadDress)});
        case WardrobeCategory::Wings:
            return items(Wing, Offer::Wings);
        default:
            return {};
    }
}

// An owned item is ruled out first. Of the rest, clothes offered for pieces and wings that fit the
// age group qualify.
bool WardrobeLists::isExchangeItem(std::string_view item) const {
    return !player->ownedClothes().contains(item) &&
           (items(OutfitSlot::Clothes, Offer::Piece).contains(item) || isValid(OutfitSlot::Wing, item));
}

TextList WardrobeLists::ownedPackItems(std::string_view slot) const {
    TextList owned = items(slot, Offer::Iap);
    std::erase_if(owned, [this](const std::string& item) { return !player->ownedClothes().contains(item); });
    return owned;
}

// Eye styles have one list for all age groups; the pack's styles follow the normal ones once the
// player has the pack.
TextList WardrobeLists::eyeStyles() const {
    const Value& eyes = propertyList("data/eye.plist");
    if (!player->buyStoreDance.contains(kEyePack)) return eyes["normal"].texts();
    return joined({eyes["normal"].texts(), eyes["iap"].texts()});
}

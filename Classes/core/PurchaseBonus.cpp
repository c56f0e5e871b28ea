/*
 * Turns money spent into a bonus tier, and a span of tiers into feathers.
 */
#include "core/PurchaseBonus.h"

#include <algorithm>

int bonusTierReached(float spent) {
    const auto isReached = [spent](const PurchaseBonusTier& tier) { return spent >= tier.spent; };
    // Counting works because the tiers ascend: 7.00 reaches three, giving index 2; none gives -1.
    return static_cast<int>(std::ranges::count_if(purchaseBonusTiers, isReached)) - 1;
}

int bonusFeathersDue(int paidTier, int reachedTier) {
    int feathers = 0;
    for (int tier = 0; tier < std::ssize(purchaseBonusTiers); ++tier) {
        if (tier > paidTier && tier <= reachedTier) feathers += purchaseBonusTiers[tier].feathers;
    }
    return feathers;
}

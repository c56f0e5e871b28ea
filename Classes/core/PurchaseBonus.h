#pragma once

#include <array>

/// Golden feathers, paid once when the money spent on purchases reaches a sum.
struct PurchaseBonusTier {
    float spent;
    int feathers;
};

inline constexpr std::array<PurchaseBonusTier, 6> purchaseBonusTiers = {
    {{0.99f, 10}, {2.99f, 36}, {6.99f, 80}, {9.99f, 100}, {14.99f, 160}, {29.99f, 330}}};

inline constexpr int kNoBonusTier = -1;

/// The highest tier that the sum reaches, or `kNoBonusTier`.
int bonusTierReached(float spent);

/// The feathers of the tiers after `paidTier`, up to and including `reachedTier`.
int bonusFeathersDue(int paidTier, int reachedTier);

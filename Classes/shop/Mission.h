#pragma once

#include <string>

#include "core/Player.h"

/// One entry of the mission table: a small goal with a reward in coins.
struct Mission {
    /// Selects the goal, and is what a claim is recorded under.
    int tag = 0;
    std::string name;
    std::string detail;
    std::string gold;
    /// Which of the player's two lists records the claim.
    bool only = false;
    /// The goal was met when it was last tested.
    bool success = false;

    /// Claims last from one game to the next.
    bool isClaimedBy(const Player& player) const;
    /// Pays the reward and records the claim. It does not save.
    void claim(Player& player) const;
};

/// Whether the goal of a mission is met. `wings` are the outfit items that do not count as clothes.
bool isMissionMet(int tag, const Player& player, const TextList& wings);

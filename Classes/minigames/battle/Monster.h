#pragma once

#include <string>

#include "core/TextDict.h"

/// The figures of one side of a fight. Health may fall below 0.
struct Fighter {
    int attack = 0;
    int defence = 0;
    int maxHealth = 0;
    int health = maxHealth;

    /// The share of health left, cut to a whole percentage; 0 without a maximum.
    int healthPercent() const;
    /// Takes a blow, less the defence, and returns that difference. Only a positive one hurts.
    int suffer(int power);
};

/// A row of the monster table, with its attack and its coins rolled.
struct Monster : Fighter {
    explicit Monster(const TextDict& row);

    std::string name;
    int coins = 0;
    int sweepSeconds = 1;  ///< How long the sword takes to cross the strip.
    float redLeft = 0;     ///< Where the zone of critical hits begins, in points.
    float redWidth = 0;
};

/// Whether a battle can be fought against these rows. If not, logs where the table is at fault.
bool checkMonsterTable(const Table& rows);

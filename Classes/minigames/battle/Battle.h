#pragma once

#include "core/TextList.h"
#include "minigames/battle/Monster.h"

enum class AttackTypes { Normal = 1, Critical = 2, Miss = 3 };

/// What a blow of the child came to.
struct Strike {
    AttackTypes type = AttackTypes::Miss;  ///< A blow that the monster's defence stops is a miss too.
    int damage = 0;                        ///< No more than the monster had left.
};

/// The arithmetic of a hunting week: the child against the rows of the monster table, one after another.
class Battle {
public:
    /// The stretch of the strip, in points, in which the sword hits.
    static constexpr float kYellowLeft = 160;
    static constexpr float kYellowRight = 480;
    /// The longest a hunt lasts, in seconds of play. A child strong enough to beat every monster with
    /// timed blows does it well within this.
    static constexpr float kHuntSeconds = 180;

    /// `rows` must have passed `checkMonsterTable`.
    Battle(const Fighter& child, Table rows);

    /// The kind of blow for a sword stopped at `swordX`. The edges of a zone count as inside.
    AttackTypes attackType(float swordX) const;
    Strike strikeMonster(float swordX);
    /// Whether neither side can hurt the other at all, even with its best blows, so that the fight would
    /// never end. A fight that one side can win, however slowly, is fought out.
    bool isStalemate() const;

    /// Puts the beaten monster's coins into the purse and counts the win in `kills`, which grows if need be.
    void collect(TextList& kills);
    /// Ends a hunt whose time is up: a monster already beaten is still collected. Whether that won it.
    bool stopInTime(TextList& kills);
    bool isMonsterBeaten() const { return monster.health < 1; }
    int monsterCount() const { return static_cast<int>(rows.size()); }
    bool isLastMonster() const { return monsterNum == monsterCount(); }
    void nextMonster();

    Fighter child;
    Monster monster;
    int monsterNum = 1;  ///< Counted from 1.
    int purse = 0;

private:
    int powerOf(AttackTypes type) const;

    Table rows;
};

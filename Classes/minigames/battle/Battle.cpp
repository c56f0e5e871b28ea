/*
 * Settles the blows, wins and coins of a hunt without drawing anything. A blow goes from the
 * sword's place to a kind, then to a power, then to damage. A beaten monster stays the current one
 * until collect has counted it and nextMonster has loaded the next row. Sums saturate instead of
 * overflowing.
 */
#include "minigames/battle/Battle.h"

#include <algorithm>

#include "core/Numbers.h"

namespace {

bool hurts(int power, const Fighter& target) {
    return saturatingSubtract(power, target.defence) > 0;
}

}  // namespace

// Needs at least one row. The class declares monster before rows, so the first row is read before
// the parameter is moved away.
Battle::Battle(const Fighter& child, Table rows) : child(child), monster(rows.at(0)), rows(std::move(rows)) {}

AttackTypes Battle::attackType(float swordX) const {
    if (swordX < kYellowLeft || swordX > kYellowRight) return AttackTypes::Miss;
    // Red counts only inside yellow: with red from 144 to 204, a sword at 150 misses and one at
    // 170 is critical.
    const bool inRed = swordX >= monster.redLeft && swordX <= monster.redLeft + monster.redWidth;
    return inRed ? AttackTypes::Critical : AttackTypes::Normal;
}

int Battle::powerOf(AttackTypes type) const {
    if (type == AttackTypes::Miss) return 0;
    return saturatingMultiply(child.attack, type == AttackTypes::Critical ? 2 : 1);
}

Strike Battle::strikeMonster(float swordX) {
    const AttackTypes type = attackType(swordX);
    const int power = powerOf(type);
    // A miss must stop here: against a defence of -5, which the table may hold, a power of 0 would
    // still do 5 damage.
    if (power == 0) return {};

    const int healthBefore = monster.health;
    const int damage = monster.suffer(power);
    if (damage < 1) return {};
    // A blow of 12 against 5 health reports 5, though the health itself falls to -7.
    return {.type = type, .damage = std::min(damage, healthBefore)};
}

bool Battle::isStalemate() const {
    const bool redInReach =
        monster.redLeft < kYellowRight && monster.redLeft + monster.redWidth > kYellowLeft;
    // An attack of 6 against a defence of 10 gets through only as a critical 12, so it matters
    // whether red can be reached.
    const int bestPower = powerOf(redInReach ? AttackTypes::Critical : AttackTypes::Normal);
    const bool childCanHurt = bestPower != 0 && hurts(bestPower, monster);
    return !isMonsterBeaten() && !childCanHurt && !hurts(monster.attack, child);
}

// Must run once for each beaten monster, before nextMonster replaces it; a second call would pay
// and count it again.
void Battle::collect(TextList& kills) {
    purse = saturatingAdd(purse, monster.coins);
    if (std::ssize(kills) < monsterNum) kills.resize(rows.size(), "0");
    kills[monsterNum - 1] = std::to_string(saturatingAdd(kills.integer(monsterNum - 1), 1));
}

bool Battle::stopInTime(TextList& kills) {
    if (!isMonsterBeaten()) return false;
    collect(kills);
    return isLastMonster();
}

void Battle::nextMonster() {
    // Counted from 1, the old number is also the index of the next row. Not to be called on the
    // last monster.
    monster = Monster(rows.at(monsterNum++));
}

/*
 * Turns rows of the monster table into fighters and checks the table beforehand. The constructor
 * reads its columns without reporting errors, so checkMonsterTable has to come first. Attack and
 * coins are rolled when a Monster is built, so two built from the same row may differ.
 */
#include "minigames/battle/Monster.h"

#include <algorithm>

#include "core/DaxUtils.h"
#include "core/GameManager.h"
#include "minigames/TableNumber.h"

namespace {

constexpr char kTableFile[] = "csv/monster.csv";
constexpr float kRedStep = 48;
constexpr float kWidestRed = 120;

/// Rolls a range such as "5|9"; a plain number stands for itself.
int qujianMoney(const std::string& range) {
    return toInt(GameManager::minORmax(range));
}

bool isRange(const std::string& text) {
    // Unreadable text becomes -1 and so fails like a negative bound: "5|9" passes, "5|x" and
    // "-1|3" do not. The order of the bounds is not checked.
    return std::ranges::all_of(DaxUtils::split(text, "|"),
                               [](const std::string& bound) { return tableNumber(bound).value_or(-1) >= 0; });
}

/// The first column that cannot be read; null if there is none.
const char* badColumn(const TextDict& row) {
    for (const char* column : {"blood", "defence", "speed", "width", "position"}) {
        // These columns may be negative, unlike the ranges below.
        if (!tableNumber(row.text(column))) return column;
    }
    for (const char* column : {"attack", "coin"}) {
        if (!isRange(row.text(column))) return column;
    }
    return nullptr;
}

}  // namespace

int Fighter::healthPercent() const {
    // Widened before multiplying, so that large healths do not overflow. Cutting the fraction
    // means that a fighter with 199 of 200 shows 99: only full health reaches 100.
    return maxHealth > 0 ? saturate(std::int64_t{health} * 100 / maxHealth) : 0;
}

int Fighter::suffer(int power) {
    const int damage = saturatingSubtract(power, defence);
    // A blow of 8 against a defence of 10 returns -2 and must not heal the target by 2.
    if (damage > 0) health = saturatingSubtract(health, damage);
    return damage;
}

// Health is not given here and so starts at maxHealth by its default.
Monster::Monster(const TextDict& row)
    : Fighter{.attack = qujianMoney(row.text("attack")),
              .defence = row.integer("defence"),
              .maxHealth = row.integer("blood")},
      name(row.text("name")),
      coins(qujianMoney(row.text("coin"))),
      sweepSeconds(std::max(1, row.integer("speed"))),
      redLeft(kRedStep * static_cast<float>(row.integer("position"))),
      redWidth(kWidestRed / static_cast<float>(std::max(1, row.integer("width")))) {}

bool checkMonsterTable(const Table& rows) {
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // Stops at the first fault and names the monster counted from 1.
        if (const char* column = badColumn(rows[index])) {
            logError("{}, monster {}: \"{}\" cannot be \"{}\"", kTableFile, index + 1, column,
                     rows[index].text(column));
            return false;
        }
    }
    if (rows.empty()) logError("{}: there is no monster", kTableFile);
    return !rows.empty();
}

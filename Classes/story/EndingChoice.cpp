/*
 * Picks an ending by testing the table's rows in order against the player's state. A row is a set
 * of conditions keyed by column name, and columnHolds turns each filled column into one test.
 */
#include "story/EndingChoice.h"

#include "core/Attributes.h"
#include "core/Numbers.h"
#include "core/Prelude.h"

namespace {

// Hands `holds` back unchanged, so it can wrap a test in place; a failed test leaves no trace.
bool traced(bool holds, std::string_view trace) {
    if (holds) logDebug("{}", trace);
    return holds;
}

/// A sum above 0 is a minimum; any other is a maximum.
bool goldHolds(const std::string& text, int gold) {
    const int sum = toInt(text);
    logDebug("这里传来的是多少{}", text);
    logDebug("goldconins 是多少{}", sum);
    // "500" asks for at least 500 gold, while "-200" allows at most 200.
    return sum > 0 ? traced(gold >= sum, "金币1达成") : traced(gold <= saturatingAbs(sum), "金币2达成");
}

/// A negative bound is a maximum; any other is a minimum.
bool attributeHolds(int bound, int value) {
    // A bound of 40 needs 40 or more; -30 needs 30 or less.
    return bound >= 0 ? value >= bound : value <= saturatingAbs(bound);
}

bool adventuresHold(int needed, int adventures) {
    logDebug("你妹啊是多少啊{}", adventures);
    return traced(adventures >= needed, fmt::format("你妹啊是多wwwwww少啊{}", needed));
}

bool columnHolds(const TextDict& row, const std::string& column, const Player& player) {
    const std::string& text = row.text(column);
    const int number = toInt(text);
    // "npc" and "class" take their amounts from "love" and "times" in the same row. Those two
    // columns are no tests of their own and end at the final return, as do endID and tiredness.
    if (column == "npc") return traced(player.affection(text) >= row.integer("love"), "NPC好感达成");
    if (column == kCoins) return goldHolds(text, player.gold);
    if (column == "class") return player.classDictCount.integer(text) >= row.integer("times");
    if (column == "necessary") return player.eventArray.contains(text);
    if (column == "azel") return player.aizeer == 1;
    if (column == "packa") return player.packa == 1;
    if (column == "packb") return player.packb == 1;
    if (column == "adventure") return adventuresHold(number, player.adventureNum);
    if (column == "sex") return player.sex == number;
    if (isAttribute(column) && column != Attribute::Tired) {
        return attributeHolds(number, player.attribute(column));
    }
    return true;
}

}  // namespace

bool endingConditionsHold(const TextDict& row, const Player& player) {
    bool allHold = true;
    for (const auto& [column, text] : row) {
        // The loop goes on after a failure, so the log shows every condition that was met.
        if (!text.empty() && !columnHolds(row, column, player)) allHold = false;
    }
    return allHold;
}

int chooseEnding(const Table& endings, const Player& player) {
    // The first fit wins, so a row with strict conditions must stand before a looser one that
    // would also fit.
    for (const TextDict& row : endings) {
        const int ending = row.integer("endID");
        logDebug("DebugCount :{}", ending);
        if (traced(endingConditionsHold(row, player), "DebugCount !!!!!!!!!")) return ending;
    }
    return player.isGirl() ? kDefaultGirlEnding : kDefaultBoyEnding;
}

/*
 * Reads the level table and turns a level's letters into tile kinds. readLinkLevels has faultOf
 * check an entry before converting it, so the toInt calls meet text that has passed as a number.
 * drawKinds shuffles the kinds and looks up the letters with returWhichNum, so equal letters get
 * equal kinds whatever the draw.
 */
#include "minigames/link/LinkLevel.h"

#include <numeric>

#include "engine/base/Log.h"
#include "minigames/TableNumber.h"
#include "minigames/link/LinkBoard.h"

namespace {

/// What is wrong with an entry of the table; empty if nothing is.
std::string_view faultOf(const engine::Value& level) {
    if (!level["ID"].isText()) return "\"ID\" is missing";
    // Entries beyond 24 pass here and are ignored by LinkBoard's constructor.
    if (level["chessArray"].array().size() < LinkBoard::kOrders) return "\"chessArray\" needs 24 entries";
    if (tableNumber(level["time"].text()).value_or(0) < 1) return "\"time\" is not a number of seconds";
    // A window of 0 passes, and then LinkClock counts no combos.
    if (!tableNumber(level["combo"].text())) return "\"combo\" is not a number of seconds";
    return {};
}

}  // namespace

std::vector<int> LinkLevel::drawKinds(engine::Random& random) const {
    std::vector<int> kinds(LinkBoard::kKinds);
    // Kinds run from 1 to 11, since 0 marks an empty cell.
    std::iota(kinds.begin(), kinds.end(), 1);
    kinds = randomVector_shuffle(kinds, random);

    std::vector<int> chessKinds;
    for (const std::string& letter : chessLetters) chessKinds.push_back(returWhichNum(letter, kinds));
    return chessKinds;
}

std::vector<LinkLevel> readLinkLevels(const engine::Value& table) {
    std::vector<LinkLevel> levels;
    for (const engine::Value& level : table.array()) {
        if (const std::string_view fault = faultOf(level); !fault.empty()) {
            engine::logError("{}, level {}: {}", kLinkLevelFile, levels.size() + 1, fault);
            // One faulty entry discards the whole table, including levels already read.
            return {};
        }
        levels.push_back({.id = level["ID"].text(),
                          .chessLetters = level["chessArray"].texts(),
                          .combo = level["combo"].toInt(),
                          .time = level["time"].toInt()});
    }
    if (levels.empty()) engine::logError("{}: there is no level", kLinkLevelFile);
    return levels;
}

std::vector<int> randomVector_shuffle(std::vector<int> list, engine::Random& random) {
    random.shuffle(list);
    return list;
}

int returWhichNum(std::string_view letter, const std::vector<int>& kinds) {
    // The letter "c" gives index 2; text of another length gives -1 and so an empty cell.
    const int index = letter.size() == 1 ? letter.front() - 'a' : -1;
    return index >= 0 && index < std::ssize(kinds) ? kinds[index] : LinkBoard::kEmpty;
}

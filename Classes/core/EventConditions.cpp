/*
 * Decides which dynamic event, if any, is due for the player. `chooseDynamicEvent` walks the
 * table, puts each row to `eventConditionsHold`, and picks by priority when several rows pass. A
 * row is judged column by column: a filled column that states a condition raises the count of
 * needs and, if it holds, the count of those held, and the row passes when both are equal. The
 * player is only read here; recording an event as seen is left to the caller.
 */
#include "core/EventConditions.h"

#include <algorithm>
#include <optional>

#include "core/Attributes.h"
#include "core/Chance.h"
#include "core/DaxUtils.h"
#include "core/Numbers.h"
#include "core/Player.h"
#include "core/Prelude.h"

namespace {

constexpr char kEventColumn[] = "num";
constexpr char kFavouriteColumn[] = "lovetop";
constexpr int kDevotion = 10;
constexpr int kDrawnPriority = 1;
// Once several rows qualify, those above this priority are passed over.
constexpr int kLastWinningPriority = 9;

/// How many conditions a row has, and how many of them hold.
struct Tally {
    int need = 0;
    int held = 0;

    void count(bool holds) {
        ++need;
        if (holds) ++held;
    }
};

/// A date is "years|months|weeks", each a list such as "1.2" or "n" for any.
bool dateHolds(std::string_view date, const Player& player) {
    // "1.2|n|3" holds in week 3 of any month in years 1 and 2. A text with fewer than three lists
    // never holds, and lists after the third are ignored.
    const TextList lists = DaxUtils::split(date, "|");
    if (lists.size() < 3) return false;
    const auto allows = [](std::string_view list, int now) {
        const TextList values = DaxUtils::split(list, ".");
        return values.contains("n") || values.contains(now);
    };
    DaxUtils::logStringOfArray(DaxUtils::split(lists[0], "."));
    const bool holds =
        allows(lists[0], player.years) && allows(lists[1], player.months) && allows(lists[2], player.weeks);
    if (holds) logDebug("日期对了");
    return holds;
}

/// A negative bound is a maximum.
bool fameHolds(int bound, const Player& player) {
    const int fame = player.attribute(Attribute::Popular);
    // A bound of 30 asks for a fame of at least 30, and -30 for one of at most 30. Plain negation
    // would overflow for the smallest integer.
    const bool holds = bound >= 0 ? fame >= bound : fame <= saturatingAbs(bound);
    if (holds) logDebug("属性够了");
    return holds;
}

// Looks at the event's own number and not at what the `only` column says, so any filled cell there
// asks for an event not seen yet.
bool isUnplayed(const TextDict& row, const Player& player) {
    logDebug("唯一进入");
    logDebug("吹吗但是{}", row.text(kEventColumn));
    return !player.hasSeen(row.integer(kEventColumn));
}

bool isDevotedTo(std::string_view character, const Player& player) {
    return player.affection(character) == kDevotion;
}

/// Whether the character is the first of those loved most. Anyone at exactly `kDevotion` outranks the rest.
bool isFavourite(std::string_view character, const Player& player) {
    std::string_view favourite;
    // Starting at 0 means that a character without positive affection is never the favourite. In a
    // tie the first one met stays, because only a greater value replaces it.
    int most = 0;
    for (const auto& [name, text] : player.opinionDict) {
        const int affection = toInt(text);
        // One character at this value ends the search, and the question becomes whether the asked
        // one is at it too. Several devoted characters are thus all favourites.
        if (affection == kDevotion) return isDevotedTo(character, player);
        if (affection > most) {
            most = affection;
            favourite = name;
        }
    }
    return favourite == character;
}

/// Whether a column that states one condition holds; nothing for a column that states none.
std::optional<bool> columnHolds(std::string_view column, std::string_view text, const TextDict& row,
                                const Player& player, Occasion occasion) {
    // Converted once for the numeric columns; `date` reads the text itself, and `only` and the
    // pack columns ignore the value.
    const int value = toInt(text);
    if (column == "bg") return value == occasion.place;
    if (column == "date") return dateHolds(text, player);
    if (column == "only") return isUnplayed(row, player);
    if (column == "azel") return player.aizeer == 1;
    if (column == "packa") return player.packa == 1;
    if (column == "packb") return player.packb == 1;
    if (column == "gift") return false;
    if (column == "class")
        return value == occasion.activity && player.timesDone(value) >= row.integer("classnum");
    // Tested ahead of the other attributes because only fame can be given a maximum.
    if (column == Attribute::Popular) return fameHolds(value, player);
    if (isAttribute(column)) return player.attribute(column) >= value;
    if (isAffection(column)) return player.affection(column) >= value;
    // Columns such as the event's number or its priority end up here and are left out of the
    // tally.
    return std::nullopt;
}

// Priorities 3, 9 and 12 give the second row; 3, 1 and 1 give a draw between the last two. If all
// are above 9, the result is 0.
int chooseAmongSeveral(const std::vector<const TextDict*>& rows) {
    std::vector<int> pool;
    int lastOrdinary = 0;
    for (const TextDict* row : rows) {
        const int priority = row->integer("priority");
        if (priority == kDrawnPriority) {
            pool.push_back(row->integer(kEventColumn));
        } else if (priority <= kLastWinningPriority) {
            lastOrdinary = row->integer(kEventColumn);
        }
    }
    if (pool.empty()) return lastOrdinary;
    return pool[reseededRandom().below(static_cast<int>(pool.size()))];
}

}  // namespace

bool eventConditionsHold(const TextDict& row, const Player& player, Occasion occasion) {
    // A row without any condition ends with 0 of 0 and therefore passes.
    Tally tally;
    for (const auto& [column, text] : row) {
        if (text.empty()) continue;
        if (column == "task") {
            logDebug("任务进入");
            // Each listed event is a condition of its own: "12|15" adds two to the need, and both
            // must be in `eventArray`.
            for (const auto& event : DaxUtils::split(text, "|"))
                tally.count(player.eventArray.contains(event));
        } else if (column == kFavouriteColumn) {
            const std::string character = "man" + text;
            tally.count(isFavourite(character, player));
            if (isDevotedTo(character, player)) break;  // Devotion waives the columns that follow.
        } else if (const auto holds = columnHolds(column, text, row, player, occasion)) {
            tally.count(*holds);
        }
    }
    logDebug("cannow is {}, con need is {}", tally.held, tally.need);
    return tally.held == tally.need;
}

int chooseDynamicEvent(const Table& table, const Player& player, Occasion occasion) {
    logDebug("dyc Arrays count is{}", table.size());
    std::vector<const TextDict*> qualifying;
    for (const TextDict& row : table) {
        const int event = row.integer(kEventColumn);
        logDebug("开始 DebugCount :{}", event);
        // A row numbered 0 ends the table; rows after it are not looked at.
        if (event == 0) break;
        if (!eventConditionsHold(row, player, occasion)) continue;
        logDebug("DebugCount !!!!!!!!!");
        // Pointers suffice, since the table stays unchanged for the whole call.
        qualifying.push_back(&row);
    }
    if (qualifying.empty()) {
        logDebug("DYM DOWN!!!!!!");
        return 0;
    }
    // A lone row wins whatever its priority.
    return qualifying.size() == 1 ? qualifying.front()->integer(kEventColumn)
                                  : chooseAmongSeveral(qualifying);
}

/*
 * Keeps the state that outlives a scene and applies the rules for rewards, bonus feathers, events
 * and the calendar. The constructor reads the tables that are the same for every child;
 * `loadChildTables` and `readEndEvent` depend on whether the player is a girl, so that must be
 * settled before they run. A reward row goes from `rewardTable` through `minORmax`, which rolls
 * its ranges, into `currentReward`, and from there to the tiles or the player. `moveToNextMonth`
 * closes a month and opens the next scene.
 */
#include "core/GameManager.h"

#include "core/Chance.h"
#include "core/ChangeTiles.h"
#include "core/DaxUtils.h"
#include "core/EventConditions.h"
#include "core/PurchaseBonus.h"
#include "core/Resources.h"
#include "core/Screens.h"
#include "core/Tables.h"
#include "core/ZelUserDefault.h"
#include "engine/platform/Clock.h"

namespace {

constexpr int kFirstIdWithoutReward = 998;

/// Refused whatever the list says: in a script this name would be taken for a placeholder.
constexpr char kBuiltInRefusedWord[] = "$kidname";

Table readEndings(const std::string& path) {
    constexpr char kIdColumn[] = "endID";
    Table rows = readTable(path, {.firstColumn = kIdColumn});
    // Writes the id back in the plain form of its integer, so that equal ids are also equal as
    // text.
    for (TextDict& row : rows) row.set(kIdColumn, row.integer(kIdColumn));
    return rows;
}

void showOnScene(const TextDict& changes, const TileLayout& layout = changeColumn()) {
    // Without a running scene there is nothing to float the tiles over, and the changes go
    // unshown.
    if (Scene* scene = director().scene()) showChangeTiles(changes, *scene, false, layout);
}

}  // namespace

std::unique_ptr<GameManager> GameManager::_singleton;

GameManager* GameManager::shareGameManager() {
    // The pointer is set only after the constructor returns, so nothing that runs during
    // construction may call this function: it would start building another manager.
    if (!_singleton) _singleton = std::make_unique<GameManager>();
    return _singleton.get();
}

// Destroys the manager with its player, bridge and audio, so pointers taken earlier must not be
// used afterwards. The next `shareGameManager` builds a new one and reads the tables again.
void GameManager::reset() {
    _singleton.reset();
}

GameManager::GameManager() {
    readOutMonster();
    readReward();
    readMingan();
    adoptJavaSoundSwitch();
}

// The bridge's answer replaces the stored switches each time a manager is built, and any answer
// but 1 means off.
void GameManager::adoptJavaSoundSwitch() {
    const bool on = bridge->c2d_get_ismusic() == 1;
    if (!on) audio->stopMusic();
    ZelUserDefault* store = ZelUserDefault::shared();
    store->saveBool(kMusicSwitch, on);
    store->saveBool(kEffectSwitch, on);
    store->flush();
}

std::string GameManager::AddBoy(const std::string& path) const {
    if (player->isGirl()) return path;
    // Counts on a single dot in the path: "csv/goout.csv" becomes "csv/goout_boy.csv". Without a
    // dot the suffix goes at the end.
    const TextList pieces = DaxUtils::split(path, ".");
    return pieces.size() < 2 ? path + "_boy" : fmt::format("{}_boy.{}", pieces[0], pieces[1]);
}

void GameManager::readReward() {
    rewardTable.clear();
    for (TextDict& row : readTable(KaPoint::LP("csv/reward.csv"), {.keepsBlankLines = true})) {
        // The id is whatever stands in the row's first column. It is taken before the row is moved
        // away, and a later row with the same id replaces the earlier one.
        const int id = toInt(row.begin()->second);
        rewardTable[std::to_string(id)] = std::move(row);
    }
}

void GameManager::readOutMonster() {
    monsterRows = readTable(KaPoint::LP("csv/monster.csv"), {.firstColumn = "id"});
}

void GameManager::readMingan() {
    sensitiveWords = readWordList(KaPoint::LP("csv/mingan.csv"));
    // The built-in word overwrites the first entry, so the list's own words count from the second.
    if (!sensitiveWords.empty()) sensitiveWords.front() = kBuiltInRefusedWord;
}

void GameManager::loadChildTables() {
    loadDYMArray();
    readPiceses();
    readWings();
}

void GameManager::loadDYMArray() {
    loadArraywithDYM(workbookEvents, AddBoy(KaPoint::LP("csv/workbook.csv")));
    loadArraywithDYM(gooutEvents, AddBoy(KaPoint::LP("csv/goout.csv")));
    loadArraywithDYM(celebrationEvents, AddBoy(KaPoint::LP("csv/celebration.csv")));
}

void GameManager::loadArraywithDYM(Table& table, const std::string& path) {
    table = readTable(path, {.firstColumn = "num", .keepsBlankLines = true});
}

void GameManager::readPiceses() {
    pieceRows =
        readTable(AddBoy(KaPoint::LP("csv/piece.csv")), {.firstColumn = "key", .trimsLineFeed = true});
    if (!pieceRows.empty()) DaxUtils::logStringOfArray(pieceRows.front().keys());
}

void GameManager::readWings() {
    wingRows = readTable(AddBoy(KaPoint::LP("csv/wing.csv")), {.firstColumn = "wing", .trimsLineFeed = true});
}

void GameManager::readEndEvent() {
    // Both files are named outright and not through `AddBoy`, because the joint list needs both,
    // whichever child is played.
    const Table girls = readEndings(KaPoint::LP("csv/end.csv"));
    const Table boys = readEndings(KaPoint::LP("csv/end_boy.csv"));
    endingRows = player->isGirl() ? girls : boys;
    allEndingRows = girls;
    allEndingRows.insert(allEndingRows.end(), boys.begin(), boys.end());
}

std::string GameManager::minORmax(const std::string& value) {
    if (value.empty()) return "0";
    const TextList bounds = DaxUtils::split(value, "|");
    // Only a text of exactly two fields is a range; a plain "5" comes back unchanged.
    if (bounds.size() != 2) return value;
    return std::to_string(reseededRandom().between(bounds.integer(0), bounds.integer(1)));
}

TextDict GameManager::readFromReward(const TextDict::Name& id) const {
    const auto found = rewardTable.find(std::string_view(id));
    if (found == rewardTable.end()) return {};
    // Rolls a copy, so the table keeps its ranges and the next reading rolls afresh.
    TextDict row = found->second;
    for (auto& [column, value] : row) value = minORmax(value);
    return row;
}

const TextDict& GameManager::readFromDataBase(const TextDict::Name& id) {
    currentReward = toInt(id) < kFirstIdWithoutReward ? readFromReward(id) : TextDict();
    return currentReward;
}

std::vector<Action> GameManager::getAction(const TextDict& changes, Node& parent, bool withCoins) {
    return showChangeTiles(changes, parent, withCoins);
}

void GameManager::changePropertiesWithID(int oldItem, int newItem) {
    // Copied, because the second call overwrites the `currentReward` that both calls return by
    // reference.
    const TextDict oldRow = readFromDataBase(oldItem);
    const TextDict newRow = readFromDataBase(newItem);
    TextDict difference;
    for (const std::string& key : attributeNames().keys()) {
        // Taking off an item worth 5 and putting on one worth 3 gives -2, which is both applied
        // and shown.
        const int change = saturatingSubtract(newRow.integer(key), oldRow.integer(key));
        if (change == 0) continue;
        difference.set(key, change);
        player->addAttribute(key, change);
    }
    showOnScene(difference);
}

void GameManager::tryChangePropertise(int item, const TileLayout& layout) {
    showOnScene(readFromDataBase(item), layout);
}

void GameManager::addToMonthTotal(const std::string& key, int change) {
    // A key not seen this month starts at 0, as a map's `[]` creates it.
    monthTotals[key] = saturatingAdd(monthTotals[key], change);
}

void GameManager::payGameGold(int coins) {
    player->addGold(coins);
    // Kept apart from `monthTotals`, where these coins are not entered.
    monthGameGold = saturatingAdd(monthGameGold, coins);
}

int GameManager::checkBugGift(Player& payee) {
    if (!bridge->everyDayPopBoxOnOff()) return 0;
    const int tier = bonusTierReached(toFloat(payee.IAPPrice));
    // Worked out from the old `additionGift`, so it must come before the new tier is stored there.
    const int feathers = bonusFeathersDue(payee.additionGift, tier);
    if (tier != kNoBonusTier) {
        payee.additionGift = tier;
        lastBonusFeathers = feathers;
    }
    payee.FeathersDict.add(Feather::Gold, feathers);
    return feathers;
}

int GameManager::checkBugGift() {
    int feathers = 0;
    // The lambda assigns and does not add: if it runs for more than one profile, the count of the
    // last run is returned, not a sum.
    player->grantFromOutside([&](Player& payee) { feathers = checkBugGift(payee); });
    return feathers;
}

int GameManager::checkEventwithDYM(EventKind kind, int place, int activity) const {
    logDebug("DYM BEGAN");
    const auto choose = [&](const Table& table) {
        return chooseDynamicEvent(table, *player, {place, activity});
    };
    switch (kind) {
        case EventKind::Week:
            return choose(workbookEvents);
        case EventKind::Outing:
            return choose(gooutEvents);
        case EventKind::Celebration:
            return choose(celebrationEvents);
    }
    // Reached by a kind that no case names; an empty table yields 0.
    return choose({});
}

ScriptedEvent& GameManager::addEvent(Node& opener, int event, PlayerSprite* avatar, int z) {
    ScriptedEvent& scene = *opener.add(Screens::makeEvent(event, avatar), z);
    // `event` is captured by value, so the lambda stays valid even if it runs after this function
    // has returned.
    scene.applyWithin([event](Player& seer) { seer.eventArray.addOnce(event); });
    return scene;
}

int GameManager::plannedActivity(int week) const {
    const auto planned = monthPlan.find(week);
    return planned == monthPlan.end() ? Activity::Idle : planned->second;
}

void GameManager::moveToNextMonth() {
    player->endMonth();
    monthTotals.clear();
    monthGameGold = 0;
    player->dayEventArray.clear();
    player->weeks = 1;
    const bool yearEnds = player->months >= kMonthsPerYear;
    // In the last month of year 3 the calendar goes to month 1 of year 4 and the child turns a
    // year older; otherwise only the month moves on.
    if (yearEnds) {
        player->months = 1;
        player->years = saturatingAdd(player->years, 1);
        player->age = saturatingAdd(player->age, 1);
    } else {
        ++player->months;
    }
    // Saved after the calendar has moved and the lists are cleared, so the profile holds the start
    // of the new month before another scene opens.
    player->saveProfile();
    // Asked after the year has gone up, so it is the new year that must lie past the last one.
    if (yearEnds && player->isPastLastYear()) {
        Screens::openEnding();
    } else {
        Screens::openHub();
    }
}

std::int64_t GameManager::getTime() {
    return director().clock().now();
}

void GameManager::toggleSounds() {
    const bool on = !GameAudio::isOn();
    // Stored before any music is asked for, because `playMusci` reads the switch and would stay
    // silent. This one switch governs the effects too.
    ZelUserDefault::shared()->saveBool(kMusicSwitch, on);
    ZelUserDefault::shared()->flush();
    if (on) {
        audio->playMusci(Music::Home);
    } else {
        audio->stopMusic();
    }
}

void GameManager::toggleMenuTouchFrom(Node& node, bool enabled) {
    for (const Ref<Node>& child : node.children()) {
        // The cast gives null for a child that is not a menu, which is then left as it is.
        if (auto* menu = dynamic_cast<Menu*>(child.get())) menu->setEnabled(enabled);
    }
}

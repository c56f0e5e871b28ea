/*
 * Puts the driver into a game of a named kind. A table maps each name to a function that edits a
 * new profile, or to null for no save; `startFrom` deletes the old files and has the driver write,
 * edit and continue the new one. The other kinds begin with `midGame` and then overwrite parts of
 * it. The rolls come from the driver's one set of dice, so adding or moving a roll changes the
 * later ones for the same seed.
 */
#include "commands/StartingSaves.h"

#include <filesystem>
#include <limits>
#include <map>

#include "core/Attributes.h"
#include "core/GameManager.h"
#include "shop/Products.h"

namespace {

/// The save and its copy, from which a missing save would be restored.
constexpr const char* kSaveFiles[] = {"ZUD_Default.bin", "ZUD_Default.bin.bac"};
constexpr int kFirstAge = 12;
constexpr int kHighestAttribute = 900;
constexpr int kHighestAffection = 12;
constexpr int kMostWeeks = 30;
constexpr int kPlenty = 999;

// Keeps the age in step with the year: year 1 is age 12, year 3 is age 14.
void setYear(Player& player, int year) {
    player.years = year;
    player.age = kFirstAge + year - 1;
}

void midGame(Player& player, Random& dice) {
    setYear(player, dice.between(1, kLastYear));
    player.months = dice.between(1, kMonthsPerYear);
    player.gold = dice.below(player.gold);
    for (const char* key : kAttributes) player.DataDict.set(key, dice.below(kHighestAttribute));
    // Comes after the loop, to overwrite whatever that may have put under this key.
    player.DataDict.set(Attribute::Tired, 0);
    for (const char* key : kAffections) player.opinionDict.set(key, dice.below(kHighestAffection));
    for (auto& [activity, weeks] : player.classDictCount) weeks = std::to_string(dice.below(kMostWeeks));
    if (dice.below(2) == 0) return;
    findProduct(kBoyPack)->unlock(player);
    player.childSex = kMale;
    player.nowDressingDict.set(OutfitSlot::Clothes, 104);
    player.nowDressingDict.set(OutfitSlot::HairTop, 114);
    player.nowDressingDict.set(OutfitSlot::HairBack, 0);
}

void rich(Player& player, Random& dice) {
    midGame(player, dice);
    // Leaves room for just the gold that `midGame` drew: if that was 300, the purse is full after
    // 300 more.
    player.gold = std::numeric_limits<int>::max() - player.gold;
    for (const char* colour : kFeathers) player.FeathersDict.set(colour, kPlenty);
    GameManager& manager = *GameManager::shareGameManager();
    manager.loadChildTables();
    for (const TextDict& piece : manager.pieceRows) player.PieceDict.set(piece.text("key"), kPlenty);
    for (const Product& product : allProducts()) product.unlock(player);
}

void ill(Player& player, Random& dice) {
    midGame(player, dice);
    // An Energy of 200 and a roll of 50 give 250, so Tired ends above Energy.
    player.DataDict.set(Attribute::Tired, player.attribute(Attribute::Energy) + dice.between(1, kPlenty));
}

void finished(Player& player, Random& dice) {
    midGame(player, dice);
    setYear(player, kLastYear + 1);
    player.months = 1;
}

/// Marks as seen the once-only scenes that mark a count of weeks which the save has already passed, as weeks
/// played one by one would have. Otherwise a milestone long past would close the next week of its activity.
void markScenesOfPassedWeeks(Player& player) {
    GameManager& manager = *GameManager::shareGameManager();
    manager.loadChildTables();
    for (const TextDict& row : manager.workbookEvents) {
        const int count = row.integer("classnum");
        // Strictly more: with a `classnum` of 10, 11 weeks done mark the scene, while 10 leave it
        // unmarked.
        if (!row.text("only").empty() && count > 0 && player.timesDone(row.integer("class")) > count)
            player.eventArray.addOnce(row.integer("num"));
    }
}

const std::map<std::string, void (*)(Player&, Random&)> kSaves = {
    {"fresh", nullptr}, {"mid-game", midGame}, {"rich", rich}, {"ill", ill}, {"finished", finished}};

}  // namespace

// The names come in the map's alphabetical order, not in the order of the table.
std::vector<std::string> startingSaveNames() {
    std::vector<std::string> names;
    names.reserve(std::size(kSaves));
    for (const auto& [name, edit] : kSaves) names.push_back(name);
    return names;
}

void startFrom(Driver& driver, const std::string& name) {
    driver.restart();
    for (const char* file : kSaveFiles)
        std::filesystem::remove(std::filesystem::path(driver.options().saveFolder) / file);
    // The name must be one of `startingSaveNames`; `at` throws `std::out_of_range` for another.
    const auto edit = kSaves.at(name);
    if (!edit) return driver.restart();
    driver.continueWith([&](Player& player) {
        edit(player, driver.dice);
        // Must see the weeks done as `edit` leaves them.
        markScenesOfPassedWeeks(player);
    });
}

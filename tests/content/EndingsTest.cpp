/*
 * Checks the ending table of each child against the album, the pictures, the scripts and the rules
 * that choose an ending. The rows come from endingRows, which has the shared manager read them.
 * meetBarely then turns a row into a player who just satisfies it, so that chooseEnding can be
 * tried on each row. The last test measures the worded conditions in the space that the album
 * gives them.
 */
#include <algorithm>

#include "core/Attributes.h"
#include "core/Resources.h"
#include "event/EventLayer.h"
#include "story/EndingChoice.h"
#include "story/EndingHint.h"
#include "tests/content/ContentTest.h"
#include "widgets/Labels.h"

using namespace testing;

namespace {

constexpr std::size_t kEndingsOfAChild = 30;

// The reference is to the manager's own table, which each call reads again.
const Table& endingRows() {
    GameManager& manager = *GameManager::shareGameManager();
    manager.readEndEvent();
    return manager.endingRows;
}

/// Gives the child what a row asks for and nothing else. Coins that it leaves open are neither few nor many.
void meetBarely(const TextDict& row, Player& player) {
    constexpr int kModestPurse = 5000;
    // The sign of an entry is dropped, so -50 and 50 both put the child at exactly 50.
    for (const char* key : kAttributes) player.DataDict.set(key, std::abs(row.integer(key)));
    player.gold = row.text(kCoins).empty() ? kModestPurse : std::abs(row.integer(kCoins));
    // Both dictionaries are emptied first; otherwise affection or lessons from the row before
    // could satisfy a different ending.
    player.opinionDict = player.classDictCount = {};
    player.opinionDict.set(row.text("npc"), row.integer("love"));
    player.classDictCount.set(row.text("class"), row.integer("times"));
    player.eventArray = {row.text("necessary")};
    player.aizeer = row.integer("azel");
    player.packa = row.integer("packa");
    player.packb = row.integer("packb");
}

/// Whether the album can set a condition on one line of its box, in letters that are still easy to read.
bool fitsItsBox(const std::string& line, float width) {
    const auto label = boldLabel(line, 23, Colours::Orange, {width, 30}, Align::Left);
    // The label may shrink its text to fit, so one line alone proves little. The size may fall
    // from 23 to no less than 18.
    return label->lineCount() == 1 && label->fontSize() >= 18;
}

TEST_P(ContentTest, EveryEndingHasItsScriptPicturesCaptionAndPlaceInTheAlbum) {
    const TextList album = propertyList("data/photoEndArray.plist").texts();
    const auto& captions = propertyList(KaPoint::LP("textures/PPhotoText_default.plist"))["frames"];
    const std::set<int> scripts = scriptIds();
    // The album lists the endings of both children, 60 in all, while the table holds the 30 of the
    // current one.
    EXPECT_EQ(album.size(), 2 * kEndingsOfAChild);
    EXPECT_EQ(endingRows().size(), kEndingsOfAChild);
    for (const TextDict& row : endingRows()) {
        const int id = row.integer("endID");
        SCOPED_TRACE(id);
        EXPECT_TRUE(album.contains(id));
        EXPECT_TRUE(director().files().exists(fmt::format("CG/cg_{}.jpg", id)));
        EXPECT_TRUE(director().files().exists(fmt::format("CG/cg_{}s.png", id)));
        EXPECT_THAT(captions[fmt::format("cg_word_{}.png", id)]["width"].text(), Not(IsEmpty()));
        // A missing script ends the test here, before anything tries to read it.
        ASSERT_THAT(scripts, Contains(id));
        EventLayer::readEventCSVWithID(id);
        // One row must hold both the command and the id. The matcher ignores their positions and
        // the other fields.
        EXPECT_THAT(manager().eventRows, Contains(IsSupersetOf({std::string("cgin"), std::to_string(id)})));
    }
}

TEST_P(ContentTest, NoEndingIsShadowedByAnEarlierOne) {
    const Table& rows = endingRows();
    for (const TextDict& row : rows) {
        meetBarely(row, player());
        // If a looser row took this player first, its id would come back instead.
        EXPECT_EQ(chooseEnding(rows, player()), row.integer("endID"));
        EXPECT_THAT(row.text("adventure"), IsEmpty()) << "nothing in the game counts adventures";
    }
}

TEST_P(ContentTest, TheConditionsOfEveryOpenEndingFitTheAlbumsPopUp) {
    constexpr std::size_t kRowsAboveTheButton = 5;
    for (const TextDict& row : endingRows()) {
        if (isSecretEnding(row.integer("endID"))) continue;
        SCOPED_TRACE(row.text("endID"));
        const auto [attributes, others] = wordConditions(row);
        // Attributes stand two to a line and the other conditions one to a line. Three attributes
        // and two others take (3 + 1) / 2 + 2 = 4 lines, within the limit of 5.
        EXPECT_THAT((attributes.size() + 1) / 2 + others.size(), AllOf(Ge(1u), Le(kRowsAboveTheButton)));
        for (const std::string& line : attributes) EXPECT_TRUE(fitsItsBox(line, 200)) << line;
        for (const std::string& line : others) EXPECT_TRUE(fitsItsBox(line, 400)) << line;
    }
}

}  // namespace

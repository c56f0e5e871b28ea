/*
 * Plays the minigames' rules against the built tables and pictures, without their screens. Link
 * levels are searched through each order of moves, and battles are fought blow by blow with the
 * child's current attributes. The remaining tests match table rows with the pictures, names and
 * zones that the games use. Which tables are read depends on the child that ContentTest has set
 * up.
 */
#include "core/Resources.h"
#include "minigames/battle/Battle.h"
#include "minigames/cards/FlopCard.h"
#include "minigames/gifts/GiftCatch.h"
#include "minigames/link/LinkBoard.h"
#include "minigames/link/LinkLevel.h"
#include "tests/content/ContentTest.h"

namespace {

/// Whether every order of taking pairs ends with an empty board. `settled` holds the boards known to.
bool alwaysClears(const std::vector<int>& kinds, std::set<std::vector<int>>& settled) {
    const LinkBoard board(kinds);
    // A board is recorded before its moves are tried. That is sound because a single failure ends
    // the whole search, so a board met again has not failed, and each move removes two tiles, so
    // none can lead back to itself. The empty board returns before it is recorded.
    if (board.checkIsEnd() || !settled.insert(kinds).second) return true;
    bool hasMove = false;
    for (int first = 0; first < LinkBoard::kOrders; ++first) {
        for (int second = 0; second < first; ++second) {
            if (!board.canClearTwo(LinkBoard::transWithOrder(first), LinkBoard::transWithOrder(second)))
                continue;
            std::vector<int> rest = kinds;
            rest[first] = rest[second] = LinkBoard::kEmpty;
            // One bad order is enough to fail the level, even if others clear it.
            if (!alwaysClears(rest, settled)) return false;
            hasMove = true;
        }
    }
    // Tiles are left at this point, so having no move means that the player is stuck.
    return hasMove;
}

/// How many monsters a child beats who lands every blow in the red zone.
int monstersBeaten(const Player& player, const Table& rows) {
    Battle battle({player.getAttack(), player.getDefense(), player.getHP()}, rows);
    // If neither side lost health, the test of the child's health alone would never end the loop.
    while (battle.child.health > 0 && !battle.isStalemate()) {
        battle.strikeMonster(battle.monster.redLeft);
        // The child strikes first, and a monster that falls to the blow does not strike back.
        if (battle.monster.health > 0) {
            battle.child.suffer(battle.monster.attack);
        } else if (battle.isLastMonster()) {
            return battle.monsterNum;
        } else {
            battle.nextMonster();
        }
    }
    // The fight ended at a monster that still stands, so it is not counted: losing to the third
    // means two beaten.
    return battle.monsterNum - 1;
}

}  // namespace

TEST_P(ContentTest, NoLinkLevelCanGetStuck) {
    const std::vector<LinkLevel> levels = readLinkLevels(propertyList(kLinkLevelFile));
    EXPECT_GE(levels.size(), 20u);
    for (const LinkLevel& level : levels) {
        std::set<std::vector<int>> settled;
        // The kinds are drawn with the game's dice, so a run proves this one draw of the level.
        EXPECT_TRUE(alwaysClears(level.drawKinds(game.dice), settled)) << "level " << level.id;
        // A level without tiles would pass the search at once. It leaves the set empty, which
        // shows it up here.
        EXPECT_FALSE(settled.empty()) << "level " << level.id << " has no tiles";
    }
}

TEST_P(ContentTest, MonstersHavePicturesAndRedZonesWithinTheYellow) {
    const SheetHolder sheet{"textures/play_monster.plist"};
    EXPECT_EQ(Sprite::named("explore_bg_4.png")->width(), Battle::kYellowRight - Battle::kYellowLeft);
    Sprite::named(manager().AddBoy(fmt::format("explore_tx_{}.png", player().getAgeGroup())));

    // The rows become monsters only after the table has passed its own check.
    ASSERT_TRUE(checkMonsterTable(manager().monsterRows));
    for (int number = 0; const TextDict& row : manager().monsterRows) {
        const Monster monster(row);
        // Pictures are numbered from 1 in the order of the rows, so moving a row also moves its
        // picture.
        EXPECT_TRUE(director().files().exists(fmt::format("explore_monster{}.png", ++number)));
        EXPECT_GE(monster.redLeft, Battle::kYellowLeft) << monster.name;
        EXPECT_LE(monster.redLeft + monster.redWidth, Battle::kYellowRight) << monster.name;
    }
}

TEST_P(ContentTest, TheHuntGrowsWithTheChild) {
    const struct {
        int energy, force, magic, iq, beaten;
    } children[] = {{50, 0, 20, 20, 2},
                    {50, 20, 20, 30, 2},
                    {50, 0, 45, 320, 4},
                    {250, 200, 200, 200, 7},
                    {600, 800, 600, 200, 10}};
    // Each child sets all four attributes, so nothing carries over from the one before. The battle
    // takes its attack, defence and health from the player when it begins.
    for (const auto& child : children) {
        player().DataDict.set("energy", child.energy);
        player().DataDict.set("force", child.force);
        player().DataDict.set("magic", child.magic);
        player().DataDict.set("iq", child.iq);
        EXPECT_EQ(monstersBeaten(player(), manager().monsterRows), child.beaten) << "force " << child.force;
    }
}

TEST_P(ContentTest, ParcelsHoldOnlyWhatThisChildCanUse) {
    const std::string file = manager().AddBoy(kGiftTableFile);
    EXPECT_TRUE(GiftCatch(propertyList(file), file).hasGifts());
    TextList pieces;
    for (const TextDict& row : manager().pieceRows) pieces.push_back(row.text("key"));
    for (const std::string& key : propertyList(file).dictionary().keys()) {
        EXPECT_TRUE(director().files().exists(GiftCatch::caughtPicture(key))) << key;
        // Only pieces need a row in the piece table; other gifts need just their picture.
        EXPECT_TRUE(!GiftCatch::isPiece(key) || pieces.contains(key)) << key;
    }
}

TEST_P(ContentTest, EveryPiecesNameFitsOnACard) {
    ASSERT_GE(manager().pieceRows.size(), 3u);
    for (const TextDict& row : manager().pieceRows) {
        const auto card = make<FlopCard>(DealtCard{.kind = row.text("key"), .name = row.text("name")});
        std::vector<Label*> labels;
        collect(*card, labels);
        // The first label found on the card is taken to be the name, and at() throws if the card
        // has none.
        EXPECT_LE(labels.at(0)->lineCount(), 2) << row.text("name");
        EXPECT_LE(labels.at(0)->textSize().width, 140) << row.text("name");
    }
}

/*
 * Plays the tile-matching game on screen: its lesson, cleared and stuck boards, late touches and
 * missing levels. Most tests write their own one-level table through useLevel and then call
 * startBoard, which marks the lesson as done so that a real board opens. Tiles are addressed by
 * their order, counted row by row from 0.
 */
#include "avatar/PlayerSprite.h"
#include "core/Screens.h"
#include "minigames/link/LinkLookItem.h"
#include "tests/minigames/WeekGameTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class LinkGameTest : public WeekGameTest {
protected:
    /// Makes the only level one of ten seconds with these letters, row by row.
    void useLevel(std::string letters) {
        // Short boards are filled up to the full number of cells with dots. A dot belongs to no
        // kind of tile, so those cells stay empty.
        letters.resize(LinkBoard::kOrders, '.');
        std::string entries;
        for (const char letter : letters) entries += fmt::format("<string>{}</string>", letter);
        useResource("data/LinkLook.plist",
                    "<plist><array><dict><key>ID</key><string>1</string><key>time</key><string>10</string>"
                    "<key>combo</key><string>3</string><key>chessArray</key><array>" +
                        entries + "</array></dict></array></plist>");
    }

    void startBoard() {
        beginGame([](Player& profile) { profile.LinkGame = 1; });
        Screens::openLinkGame();
        playThrough(41);
        game.wait(0.6f);
    }

    static LinkLookItem& tile(int order) {
        // The search is made anew for each call, because clearing a pair takes tiles away. A
        // missing tile throws instead of returning a null.
        for (LinkLookItem* item : findAll<LinkLookItem>()) {
            if (item->getMapOrder() == order) return *item;
        }
        throw Stuck("no such tile");
    }

    void tapTiles(std::initializer_list<int> orders) {
        for (const int order : orders) game.tap(tile(order));
    }
};

}  // namespace

TEST_F(LinkGameTest, TheLessonTakesOnlyTheHintedTileAndLeadsToARealBoardUnpaid) {
    beginGame();
    Screens::openLinkGame();
    playThrough(46);
    // The lesson wants tile 6 first, so its partner 15 must do nothing yet. The same tap is
    // accepted once 6 is taken and the hand has moved to 15.
    tapTiles({15});
    EXPECT_EQ(Driver::frontEvent(), nullptr);

    tapTiles({6});
    playThrough(47);
    EXPECT_EQ(findPictures("img_hand.png").at(0)->parent(), &tile(15));
    tapTiles({15});
    playThrough(48);

    EXPECT_EQ(Driver::frontEvent(), nullptr);
    // After the lesson a board of at least 16 tiles must be up, with neither week nor gold
    // changed.
    EXPECT_GE(findAll<LinkLookItem>().size(), 16u);
    EXPECT_EQ(saved().findInt("LinkGame"), 1);
    EXPECT_EQ(saved().findInt("weeks"), 1);
    EXPECT_EQ(saved().findInt("gold"), kStartingGold);
}

TEST_F(LinkGameTest, TheTeacherStandsClearOfTheTileAndTheHandOfHerLesson) {
    for (const Size window : {Size(640, 960), Size(640, 1136), Size(768, 1024)}) {
        const std::string where = fmt::format("at {} by {}", window.width, window.height);
        useWindow(window);
        beginGame();
        Screens::openLinkGame();
        game.waitUntil([] { return Driver::frontEvent() && Driver::frontEvent()->waitsForTap(); },
                       "her first line");
        const std::vector<PlayerSprite*> teacher = findAll<PlayerSprite>();
        ASSERT_EQ(teacher.size(), 1u) << where;
        const std::vector<Node*> hand = findPictures("img_hand.png");
        ASSERT_EQ(hand.size(), 1u) << where;
        EXPECT_TRUE(paintsApart(*teacher.front(), *hand.front())) << where;
        EXPECT_TRUE(paintsApart(*teacher.front(), tile(6))) << where;
    }
}

TEST_F(LinkGameTest, AClearedBoardPaysForSecondsAndCombos) {
    useLevel("aabb");
    startBoard();
    game.wait(3);
    // The second tap on tile 0 lets it go again, so the tap on 2 starts a new choice. The scales
    // below tell them apart: 1 at rest, 1.2 when chosen.
    tapTiles({0, 0, 2});
    game.wait(0.1f);
    EXPECT_FLOAT_EQ(tile(0).scale(), 1);
    EXPECT_FLOAT_EQ(tile(2).scale(), 1.2f);

    tapTiles({3, 0, 1});
    EXPECT_TRUE(seesPicture("llk_combo.png"));
    EXPECT_TRUE(seesText("180 gold coins acquired"));
    // The base of 100, 10 for each of the 7 seconds left of 10, and 10 for the one combo.
    expectWeekPaid(100 + 70 + 10);
    game.tap("button_yes.png");
    expectReturnAfter(42);
}

TEST_F(LinkGameTest, QuickCombosShowOneBadgeAtATimeWithTheCountInside) {
    constexpr int kPairs = 12;
    constexpr int kRow = LinkBoard::kColumns - 2;
    // Each pair stands in a column, so that each badge would land beside the last.
    useLevel("abcdabcdefghefghijkaijka");
    startBoard();
    for (int pair = 0; pair < kPairs; ++pair) {
        // Pairs are cleared two rows at a time. With four tiles to a row, pair 5 is column 1 of
        // the second block: 5 % 4 + 2 * 4 * (5 / 4) = 9, and its twin stands just below at 13.
        const int top = pair % kRow + 2 * kRow * (pair / kRow);
        tapTiles({top, top + kRow});
        game.wait(0.35f);
        const std::vector<Node*> badges = findPictures("llk_combo.png");
        // The first clear only starts the chain, so it has no badge. From then on the count equals
        // the index of the pair.
        if (pair == 0) continue;
        ASSERT_FALSE(badges.empty()) << "combo " << pair;
        for (std::size_t one = 0; one < badges.size(); ++one) {
            for (std::size_t other = one + 1; other < badges.size(); ++other)
                EXPECT_TRUE(paintsApart(*badges[one], *badges[other])) << "combo " << pair;
        }
        const auto& newest = dynamic_cast<const Sprite&>(*badges.back());
        const Rect board = paintedBox(*newest.parent());
        EXPECT_EQ(board.intersection(paintedBox(newest)), paintedBox(newest))
            << "combo " << pair << " leaves the board";
        const auto* count = dynamic_cast<const DigitLabel*>(newest.children().at(0).get());
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->text(), std::to_string(pair));
        EXPECT_TRUE(paintsUnder(newest, *count)) << "combo " << pair;
    }
}

TEST_F(LinkGameTest, AStuckBoardStaysUntilTheTimeRunsOutAndPaysTheBase) {
    // Twins stand on the diagonals of a two by two block. A path from one to the other has to
    // leave the block, go round it and come back in, which takes four straight runs, one more than
    // allowed.
    useLevel("ab..ba");
    startBoard();
    tapTiles({0, 5, 1, 4});
    game.wait(9);
    EXPECT_EQ(reachableButtons().size(), 4u);
    EXPECT_EQ(saved().findInt("weeks"), 1);

    game.wait(5);
    expectWeekPaid(100);
}

TEST_F(LinkGameTest, AFingerLiftedFromTheLastTileAfterTheTimeIsNotPaidAgain) {
    useLevel("aa");
    startBoard();
    tapTiles({0});
    // The finger goes down while the level still runs and comes up after its ten seconds. The
    // clear must not add to the base of 100 or count a second week.
    director().input().touchBegan(touchPoint(tile(1)));
    game.wait(11);
    director().input().touchEnded(touchPoint(tile(1)));
    expectWeekPaid(100);
}

TEST_F(LinkGameTest, WithoutLevelsTheWeekPassesUnpaid) {
    useResource("data/LinkLook.plist", "<plist><array/></plist>");
    startBoard();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("data/LinkLook.plist")));
    expectWeekPaid(0);
    expectReturnAfter(42);
}

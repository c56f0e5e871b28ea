/*
 * Plays the two games that do not use up a week, the card game and the catching of gifts, and
 * tests the card deal and the gift tally on their own. Screen tests begin a game, usually without
 * gold, feathers or pieces, so that whatever is found afterwards is the prize. They then open the
 * game, play it with the helpers of MinigamePilots and read the outcome from the screen and the
 * saved game.
 */
#include <algorithm>

#include "core/Screens.h"
#include "minigames/cards/FlopCard.h"
#include "minigames/gifts/GiftCatch.h"
#include "pilots/MinigamePilots.h"
#include "tests/support/GameTest.h"
#include "widgets/PopUp.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

namespace {

class YearlyGameTest : public GameTest {
protected:
    static std::map<std::string, std::string> savedMap(const std::string& dictionary) {
        return saved().findMapSS(dictionary).value();
    }

    static int savedCount(const std::string& dictionary, const std::string& key) {
        // savedMap returns a copy, so looking up a key that is absent adds it to that copy and not
        // to the save.
        return toInt(savedMap(dictionary)[key]);
    }

    static int savedTotal(const std::string& dictionary) {
        int total = 0;
        for (const auto& [key, count] : savedMap(dictionary)) total += toInt(count);
        return total;
    }

    void beginPenniless() {
        beginGame([](Player& profile) {
            profile.gold = 0;
            profile.FeathersDict.clear();
            profile.PieceDict.clear();
        });
    }
};

class CardGameTest : public YearlyGameTest {
protected:
    /// Opens the game with a table of so many pieces, and touches it where a card will lie.
    void deal(std::size_t pieces = 3) {
        // Cuts the table down after the game has begun. Three pieces are enough for a deal, two
        // are not.
        manager().pieceRows.resize(pieces);
        Screens::openCardFlip();
        game.waitForScreen("FlopGameLayer");
        game.tap(Point(92, 636));
    }

    static auto cardsUp() { return std::ranges::count_if(findAll<FlopCard>(), &FlopCard::isOpened); }

    /// Takes the pairs one after another until the result shows.
    void takeEveryPair() {
        // Sixteen cards make eight pairs. The pause after each pair lets it settle before the next
        // card is touched.
        for (int pair = 0; pair < 8; ++pair) {
            flipCard(game, true);
            flipCard(game, true);
            game.wait(1.1f);
        }
        game.waitForButton("btn_confirm_s.png");
    }

    /// Expects each text among the children of `holder` to keep clear of each of its pictures.
    static void expectTextsClearOfPictures(const Node& holder) {
        std::vector<const Label*> texts;
        std::vector<const Sprite*> pictures;
        for (const auto& child : holder.children()) {
            if (const auto* text = dynamic_cast<const Label*>(child.get())) texts.push_back(text);
            if (const auto* picture = dynamic_cast<const Sprite*>(child.get())) pictures.push_back(picture);
        }
        // Without a text the loops below would check nothing and pass. A failure here leaves this
        // helper, not the test that called it.
        ASSERT_FALSE(texts.empty());
        for (const Label* text : texts) {
            for (const Sprite* picture : pictures) EXPECT_TRUE(paintsApart(*text, *picture));
        }
    }
};

class GiftGameTest : public YearlyGameTest {
protected:
    void start(const std::string& entries) {
        // The table has to be in place before the game opens, and the entries go in as raw plist
        // text, which lets a test pass an empty or a bad table.
        useResource(kGiftTableFile, "<plist><dict>" + entries + "</dict></plist>");
        beginPenniless();
        Screens::openGiftCatching();
    }
};

}  // namespace

// The repeated "a" and the row without a key are passed over, which leaves three pieces. With the
// coins and four feather colours that makes eight kinds, two cards of each, on sixteen different
// places.
TEST(CardDeck, DealsEightDifferentPairsEvenFromATableWithRepeatedPieces) {
    const Table rows = {{{"key", "a"}}, {{"key", "a"}}, {{"key", "b"}}, {}, {{"key", "c"}}};
    Random random(1);
    std::map<std::string, int> kinds;
    std::set<int> places;
    for (const DealtCard& card : dealCards(rows, random)) {
        ++kinds[card.kind];
        places.insert(card.place);
    }
    EXPECT_EQ(kinds, (std::map<std::string, int>{{"a", 2},
                                                 {"b", 2},
                                                 {"c", 2},
                                                 {"coins", 2},
                                                 {"black", 2},
                                                 {"blue", 2},
                                                 {"white", 2},
                                                 {"red", 2}}));
    EXPECT_EQ(places.size(), 16u);
}

TEST_F(CardGameTest, TakingEveryPairWinsEveryPrize) {
    beginPenniless();
    deal();
    EXPECT_EQ(cardsUp(), 0) << "the first touch only deals";
    for (int pair = 0; pair < 8; ++pair) {
        // Checked before each pair, the last included: nothing is paid until the whole table is
        // taken.
        EXPECT_EQ(saved().findInt("gold"), 0);
        // Two taps turn up a pair. The third comes while both still lie open and must not turn a
        // card.
        for (int tap = 0; tap < 3; ++tap) flipCard(game, tap < 2);
        EXPECT_EQ(cardsUp(), 2) << "a third card stays down";
        game.wait(1.1f);
    }
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"coins×500", "red feathers×2"}));
    EXPECT_EQ(saved().findInt("gold"), 500);
    for (const char* colour : {"black", "blue", "white", "red"})
        EXPECT_EQ(savedCount("FeathersDict", colour), 2);
    // Three pieces were dealt, and each pair of them gives one. The week below stays at 1.
    EXPECT_EQ(savedTotal("PieceDict"), 3);
    EXPECT_EQ(saved().findInt("weeks"), 1);
    game.tap("btn_confirm_s.png");
    game.waitForScreen("MainLayer");
}

TEST_F(CardGameTest, NamesThatTakeTwoLinesKeepClearOfTheirPictures) {
    beginPenniless();
    // Longest names first. It has to come before deal(), which keeps the first three rows of the
    // table.
    std::ranges::sort(manager().pieceRows, std::greater(),
                      [](const TextDict& row) { return row.text("name").size(); });
    deal();
    for (const FlopCard* card : findAll<FlopCard>()) expectTextsClearOfPictures(*card->children().front());
    takeEveryPair();
    const std::vector<Node*> panel = findPictures(kTallPanel);
    ASSERT_EQ(panel.size(), 1u);
    expectTextsClearOfPictures(*panel.front());
}

TEST_F(CardGameTest, TheBannerStandsAtTheTopAndTheCardsShareTheRoomBelowIt) {
    // As far below the top as the banner stands on the shortest window.
    constexpr float kMostBelowTheTop = 16;
    for (const Size window : {Size(640, 960), Size(640, 1136), Size(768, 1024), Size(1536, 2048)}) {
        const std::string where = fmt::format("at {} by {}", window.width, window.height);
        useWindow(window);
        beginPenniless();
        deal();
        const std::vector<Node*> banner = findPictures("card_banner.png");
        ASSERT_EQ(banner.size(), 1u) << where;
        const Rect header = paintedTreeBox(*banner.front());
        EXPECT_LE(windowSize().height - header.top(), kMostBelowTheTop) << where;
        // Both start at the opposite end of the window, so the first card replaces them.
        float lowest = windowSize().height;
        float highest = 0;
        for (const FlopCard* card : findAll<FlopCard>()) {
            EXPECT_TRUE(paintsApart(*card, *banner.front())) << where;
            lowest = std::min(lowest, paintedTreeBox(*card).y);
            highest = std::max(highest, paintedTreeBox(*card).top());
        }
        EXPECT_GE(lowest, 0) << where;
        // Heights are measured from the bottom, so `lowest` is itself the room below the cards.
        // The room above them is the banner's lower edge less the top of the highest card.
        EXPECT_NEAR(header.y - highest, lowest, 1) << "as much room above the cards as below them, " << where;
    }
}

TEST_F(CardGameTest, TheResultStandsWholeBelowTheBanner) {
    for (const Size window : {Size(640, 960), Size(640, 1136), Size(768, 1024), Size(1536, 2048)}) {
        const std::string where = fmt::format("at {} by {}", window.width, window.height);
        useWindow(window);
        beginPenniless();
        deal();
        takeEveryPair();
        game.wait(1);  // The panel has popped in.
        const std::vector<Node*> banner = findPictures("card_banner.png");
        const std::vector<Node*> panel = findPictures(kTallPanel);
        ASSERT_EQ(banner.size(), 1u) << where;
        ASSERT_EQ(panel.size(), 1u) << where;
        EXPECT_TRUE(paintsApart(*panel.front(), *banner.front())) << where;
        const Rect painted = paintedTreeBox(*panel.front());
        EXPECT_EQ(Rect({}, windowSize()).intersection(painted), painted) << "the result is cut, " << where;
    }
}

TEST_F(CardGameTest, TheOpponentsPairsPayNothing) {
    beginPenniless();
    deal();
    // The condition plays as it is polled: each check turns a card that does not match and gives
    // the opponent time, until the result's button appears.
    const auto missUntilTheEnd = [&] {
        flipCard(game, false);
        game.wait(0.2f);
        return seesPicture("btn_confirm_s.png");
    };
    game.waitUntil(missUntilTheEnd, "the opponent to take every pair", 3600);
    EXPECT_EQ(saved().findInt("gold").value() + savedTotal("FeathersDict") + savedTotal("PieceDict"), 0);
}

TEST_F(CardGameTest, WithTooFewPiecesItReturnsToTheHub) {
    beginGame();
    // One piece short of a deal, so the game must log an error about its table and go back to the
    // hub.
    deal(2);
    game.waitForScreen("MainLayer");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("csv/piece.csv")));
}

// Each catch is worth 2, so two of piece_55 and two of blue make 4 each. The tally shows 2:2 for
// the two pieces caught once, while the 4 of piece_55 is granted without being shown. "gold"
// leaves no trace in the tally.
TEST_F(GiftGameTest, GrantsEveryKnownKeyButShowsOnlyOnePieceOnEitherSide) {
    beginPenniless();
    Dictionary table;
    for (const char* key : {"piece_53", "piece_55", "piece_56", "blue", "gold"}) table.set(key, Value("2"));
    GiftCatch gifts(Value(table), "gifts");
    for (const char* key : {"piece_53", "piece_55", "piece_55", "piece_56", "blue", "blue", "gold"})
        gifts.add(key);
    gifts.grant(player());

    EXPECT_THAT(gifts.tally(), ElementsAre("2:2", "0", "0", "4", "0", "0"));
    EXPECT_EQ(player().PieceDict, (TextDict{{"piece_55", "4"}, {"piece_56", "2"}, {"piece_53", "2"}}));
    EXPECT_EQ(player().FeathersDict, (TextDict{{"blue", "4"}}));
}

TEST_F(GiftGameTest, WhatIsCaughtInElevenSecondsReachesTheSaveFileAtTheHub) {
    start("<key>coins</key><string>70</string>");
    game.tap("sum_pop_2.png");
    const long startFrame = game.frames();
    int caught = 0;
    // Catches are tried and counted only for the first 11 seconds, at 60 frames each. After that
    // the condition just waits for the button.
    const auto catchUntilTheEnd = [&] {
        if (game.frames() - startFrame < 11 * 60) caught += catchParcel(game);
        return seesPicture("btn_confirm.png");
    };
    game.waitUntil(catchUntilTheEnd, "the result");
    // The result is due half a second after the last counted catch, at frame 690, give or take 4.
    EXPECT_NEAR(game.frames() - startFrame, 11.5 * 60, 4);
    ASSERT_GT(caught, 5);
    game.wait(0.5f);
    EXPECT_TRUE(seesText(std::to_string(70 * caught)));

    game.tap("btn_confirm.png");
    game.waitForScreen("MainLayer");
    // The game began without gold, so the saved sum is the catch alone: 70 coins for each parcel.
    EXPECT_EQ(saved().findInt("gold"), 70 * caught);
}

TEST_F(GiftGameTest, CatchingNothingPaysNothing) {
    start("<key>coins</key><string>70</string>");
    game.tap("sum_pop_2.png");
    game.waitForButton("btn_confirm.png");
    EXPECT_TRUE(seesText("0:0"));
    game.tap("btn_confirm.png");
    game.waitForScreen("MainLayer");
    EXPECT_EQ(saved().findInt("gold"), 0);
}

TEST_F(GiftGameTest, WithAnUnusableTableItReturnsToTheHub) {
    // A table without entries and one with a negative amount must end alike: one error that names
    // the file, and the way back to the hub.
    for (const char* entries : {"", "<key>coins</key><string>-5</string>"}) {
        start(entries);
        game.waitForScreen("MainLayer");
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(kGiftTableFile)));
    }
}

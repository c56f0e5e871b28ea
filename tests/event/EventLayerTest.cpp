/*
 * Plays scripted events from tables of semicolon-separated rows and checks the texts and pictures
 * shown, the changes to the player and the report to the screen that opened the event. play()
 * installs the tables, starts a new game and opens the event; the test then taps or lets time pass
 * until the script reaches its end. Rows count from 1, and both jumps and error messages use these
 * numbers.
 */
#include <optional>

#include "event/EventLayer.h"
#include "tests/support/GameTest.h"
#include "widgets/Buttons.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr int kEvent = 99001;

/// A screen that notes which events have ended on it.
struct Opener : KALayer {
    void onEventFin(ScriptedEvent& event) override { finished.push_back(event.eventID); }
    std::vector<int> finished;
};

class EventPlayer : public GameTest {
protected:
    // The tables must be in place before open(), which starts the event. Reward 1 gives 5 iq,
    // takes 30 coins and adds 2 to man4; reward 2 gives 7 iq and leaves the other cells empty.
    void play(const std::vector<std::string>& rows, const Driver::ProfileEdit& edit = {}) {
        useTable("ios_en/csv/reward.csv", {"Rewards", "id;iq;coins;man4", "1;5;-30;2", "2;7;;"});
        useTable("ios_en/csv/99001.csv", rows);
        open(kEvent, edit);
    }

    // Begins a new game each time, so a test may call it in a loop. `opener` is looked up again
    // because it points to the screen shown last.
    void open(int event, const Driver::ProfileEdit& edit = {}) {
        beginGame(edit);
        show(makeScene<Opener>());
        opener = find<Opener>();
        manager().addEvent(*opener, event, 1);
        game.step();
    }

    void tapText() { game.tap(windowCentre()); }

    Opener* opener = nullptr;
};

TEST_F(EventPlayer, SpeaksSentenceBySentenceAndTellsItsOpener) {
    // A bar separates the sentences of one row, and each needs its own tap. The 4 in the second
    // row jumps to row 4, the end, so "Skipped." is never spoken.
    play({";say;;;10;Wake up, $kidname.|Now.", ";say;4;;2;Yes, $myname.", ";say;;;aside;Skipped.", ";fin;"});
    EXPECT_THAT(visibleTexts(), ElementsAre("Wake up, Savra.", "John"));
    EXPECT_TRUE(seesPicture("xt_10_1.png"));
    tapText();
    EXPECT_TRUE(seesText("Now."));
    tapText();
    EXPECT_THAT(visibleTexts(), ElementsAre("Yes, John.", "Savra"));
    tapText();
    EXPECT_THAT(opener->finished, ElementsAre(kEvent));
    EXPECT_FALSE(find<EventLayer>());
}

TEST_F(EventPlayer, ASonHasHisOwnScriptWhereThereIsOne) {
    // Comes before play(), which opens the event at once. Both scripts then exist, so the child's
    // sex alone decides between them.
    useTable("ios_en/csv/99001_boy.csv", {";say;;;aside;His.", ";fin;"});
    play({";say;;;aside;Hers.", ";fin;"}, [](Player& profile) { profile.childSex = kMale; });
    EXPECT_TRUE(seesText("His."));
}

TEST_F(EventPlayer, ARewardCountsForTheMonthButAnAnswerDoesNot) {
    // An answer holds its reward, its words and the row to go to: "Study" gives reward 2 and leads
    // to row 4, past the first end.
    play({";reward;;;1", ";choose;;;0||Nothing||0;;2||Study||4", ";fin;", ";say;;;aside;Studied.", ";fin;"});
    game.waitForButton("butter_dialog.png");
    EXPECT_EQ(reachableButtons().size(), 2);
    game.tap("butter_dialog.png", 1);
    // The script goes on about two and a half seconds after an answer with a reward: not yet at
    // 2.4 seconds, but by 2.6.
    game.wait(2.4f);
    EXPECT_FALSE(seesText("Studied."));
    game.wait(0.2f);
    EXPECT_TRUE(seesText("Studied."));
    // 5 from the reward and 7 from the answer. The month's total below holds the 5 alone.
    EXPECT_EQ(player().attribute(Attribute::Iq), 12);
    EXPECT_EQ(player().gold, 2970);
    EXPECT_EQ(player().affection("man4"), 2);
    EXPECT_THAT(manager().monthTotals, ElementsAre(std::pair("iq", 5)));
}

TEST_F(EventPlayer, DuringAMonthARewardPaysAtOnceButLeavesTheAttributesToTheSummary) {
    play({";say;;;aside;In the month.", ";reward;;;1", ";fin;"});
    // Called while the first sentence still waits for its tap, so the reward in the next row falls
    // within the month.
    player().beginMonth();
    tapText();
    game.wait(1);
    EXPECT_EQ(player().attribute(Attribute::Iq), 0);
    EXPECT_EQ(player().gold, 2970);
    EXPECT_EQ(player().affection("man4"), 2);
    EXPECT_THAT(manager().monthTotals, ElementsAre(std::pair("iq", 5)));
}

TEST_F(EventPlayer, WhatItsOpenerChangesWithinItReachesTheFileWithItsEndAndAChangeAfterItIsAnError) {
    play({";say;;;aside;Paid.", ";fin;"});
    // The reference keeps the layer alive after the event has ended, which the last call needs.
    const Ref<EventLayer> scene = find<EventLayer>();
    const int gold = player().gold;
    const auto pay = [](Player& payer) { payer.addGold(-5); };
    scene->applyWithin(pay);
    // Even a save asked for during the event must not put the change into the file; it gets there
    // when the tap ends the event.
    player().saveProfile();
    EXPECT_EQ(saved().findInt("gold"), gold);
    tapText();
    EXPECT_EQ(saved().findInt("gold"), gold - 5);
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
    scene->applyWithin(pay);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("after its end")));
}

TEST_F(EventPlayer, CharactersWalkOnAndOffAndEmptySlotsArePassedOver) {
    // The first move comes before anyone has walked on, one of the two exits has nobody left to
    // take, and the later emote and `cgout` find nothing either. The script must run on through
    // all of these.
    play({";move;;;left;right", ";in;;;0;4;left;left;1", ";move;;;left;right", ";emote;;;left;2",
          ";say;;;4;Here.", ";out;;;right;right", ";out;;;left;left", ";emote;;;left;3", ";cgout;",
          ";say;;;4;Gone.", ";fin;"});
    game.waitUntil([] { return seesText("Here."); }, "the baker");
    EXPECT_EQ(find<PlayerSprite>()->position(), Point(504, 0));
    EXPECT_TRUE(seesPicture("emote_4_1_2.png"));
    tapText();
    game.waitUntil([] { return seesText("Gone."); }, "his exit");
    EXPECT_FALSE(find<PlayerSprite>());
}

TEST_F(EventPlayer, AListedPictureEntersTheAlbumOnce) {
    useResource("CG/cg_7.jpg", *director().files().read("map/bg_19.jpg"));
    // Makes picture 7 a listed one. The script shows it twice, yet one picture may be on screen
    // and one entry in the album.
    useResource("data/photoEndArray.plist", "<plist><array><string>7</string></array></plist>");
    play({";cgin;;;7", ";cgin;;;7", ";say;;;aside;Look.", ";cgout;", ";fin;"});
    game.waitUntil([] { return seesText("Look."); }, "the picture");
    EXPECT_EQ(findPictures("cg_7.jpg").size(), 1);
    game.skipEvents();
    EXPECT_THAT(player().photoEndArray, ElementsAre("7"));
    EXPECT_TRUE(player().photoeventArray.empty());
}

TEST_F(EventPlayer, WordsRollUntilTapped) {
    play({";word;;;One|Two", ";fin;"});
    game.wait(0.5f);
    EXPECT_THAT(visibleTexts(), ElementsAre("One"));
    game.wait(0.2f);
    EXPECT_THAT(visibleTexts(), ElementsAre("One", "Two"));
    // After a minute all the words have long been shown, but the event still waits for a tap.
    game.wait(60);
    EXPECT_TRUE(opener->finished.empty());
    tapText();
    EXPECT_THAT(opener->finished, ElementsAre(kEvent));
}

TEST_F(EventPlayer, WhatItShowsInFrontTakesTheTapFromAButtonBeneath) {
    // The button is asked before the screen's menus are, as the wardrobe's back button is. Where the event
    // shows nothing in front, it still takes the tap.
    const std::vector<std::string> twoSentences = {";say;;;aside;First.", ";say;;;aside;Second.", ";fin;"};
    const Point underTheBubble{80, 137};
    struct Case {
        // In the last row the second answer, "Go", leads to row 3, so "Went." proves that the
        // answer took the tap. It has no reward, so the script goes on at once.
        std::vector<std::string> rows;
        std::optional<Point> button;  ///< Over the second answer if none is given.
        const char* seenAfter;
        bool buttonFires;
    };
    const Case cases[] = {
        {twoSentences, underTheBubble, "Second.", false},
        {twoSentences, Point(320, 800), "First.", true},
        {{";word;;;Rolling", ";say;;;aside;Rolled.", ";fin;"}, underTheBubble, "Rolled.", false},
        {{";choose;;;0||Stay||4;;0||Go||3", ";fin;", ";say;;;aside;Went.", ";say;;;aside;Stayed.", ";fin;"},
         std::nullopt,
         "Went.",
         false},
    };
    for (const Case& test : cases) {
        play(test.rows);
        game.wait(0.5f);
        // Waiting for the second answer makes sure that it is on screen before the button is put
        // in the same place.
        const Point place =
            test.button ? *test.button : touchPoint(game.waitForButton("butter_dialog.png", 1));
        int fired = 0;
        addButton(*opener, invisibleButton({60, 60}, [&fired] { ++fired; }), place, 0, Priority::List);
        game.tap(place);
        game.wait(0.1f);
        EXPECT_TRUE(seesText(test.seenAfter)) << test.seenAfter;
        EXPECT_EQ(fired, test.buttonFires ? 1 : 0) << test.seenAfter;
    }
}

TEST(RollLines, AreNeverCutInsideACharacter) {
    const std::string start(32, 'a');
    // A line holds up to 33 bytes: 32 letters and "b" fill it. "é" takes two bytes and would end
    // at 34, so it moves whole to the next line.
    EXPECT_THAT(rollLinesOf(start + "bc"), ElementsAre(start + "b", "c"));
    EXPECT_THAT(rollLinesOf(start + "éc"), ElementsAre(start, "éc"));
    EXPECT_THAT(rollLinesOf(""), ElementsAre(""));
}

TEST_F(EventPlayer, ABrokenScriptLogsOneErrorAndEnds) {
    // The second script runs past its last row without an end, so the error names row 2, which
    // does not exist. The 9 and the -3 are jumps to rows that are not there, and the error names
    // the row that asks for them.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{}, "row 0"},
        {{";wait;"}, "row 2"},
        {{";wait;9", ";fin;"}, "row 1"},
        {{";wait;-3", ";fin;"}, "row 1"},
        {{";in;;;0;4", ";fin;"}, "row 1"},
        {{";wait;", ";choose;;;;;", ";fin;"}, "row 2"},
    };
    for (const auto& [rows, place] : cases) {
        play(rows);
        game.wait(1);
        // A broken script still has to report its end once, or the screen that opened it would
        // wait for ever.
        EXPECT_THAT(opener->finished, ElementsAre(kEvent));
        EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr("99001"), HasSubstr(place))));
    }
    // Neither number has a table here, so the event fails before its first row and must still end
    // with a single error.
    for (const int event : {0, 99002}) {
        open(event);
        game.wait(0.1f);
        EXPECT_THAT(opener->finished, ElementsAre(event));
        EXPECT_EQ(takeErrors().size(), 1);
    }
}

}  // namespace

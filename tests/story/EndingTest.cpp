/*
 * Checks how a child's ending is chosen and what playing it does to the save. The first two tests
 * call the choosing code directly with handmade rows and a profile in memory. The last one
 * replaces the son's ending table and one event script, then plays from the start screen through
 * the ending twice on the same save.
 */
#include "event/EventLayer.h"
#include "story/EndingChoice.h"
#include "tests/support/GameTest.h"

namespace {

using Ending = GameTest;

TEST_F(Ending, EachKindOfConditionHoldsUpToItsBound) {
    Player& child = player();
    child.gold = 500;
    // The fraction is dropped before comparing, so 30.9 counts as 30. It meets "30" but not "31".
    // A negative number is an upper bound that includes its limit, so "-30" holds and "-29" does
    // not. The love of 19.9 counts as 19 in the same way.
    child.DataDict.set("iq", "30.900000");
    child.DataDict.set("tired", "0");
    child.opinionDict.set("man3", "19.9");
    child.classDictCount.set(5, 12);
    child.eventArray = {"636"};
    child.packa = 1;
    child.sex = kMale;

    // An empty cell sets no condition, but a zero does: "0" holds for `iq` at 30.9 and fails for
    // `coins` at 500. The value with eleven nines does not fit in 32 bits and must still be read
    // as a limit. `love` without `npc` and `times` without `class` decide nothing, and neither do
    // `tired` and `cloth`.
    const std::pair<TextDict, bool> cases[] = {
        {{{"iq", ""}, {"coins", ""}, {"azel", ""}}, true},
        {{{"iq", "30"}}, true},
        {{{"iq", "31"}}, false},
        {{{"iq", "-30"}}, true},
        {{{"iq", "-29"}}, false},
        {{{"iq", "0"}}, true},
        {{{"iq", "-99999999999"}}, true},
        {{{"coins", "500"}}, true},
        {{{"coins", "501"}}, false},
        {{{"coins", "-500"}}, true},
        {{{"coins", "-499"}}, false},
        {{{"coins", "0"}}, false},
        {{{"npc", "man3"}, {"love", "19"}}, true},
        {{{"npc", "man3"}, {"love", "20"}}, false},
        {{{"npc", "nobody"}, {"love", "1"}}, false},
        {{{"class", "5"}, {"times", "12"}}, true},
        {{{"class", "5"}, {"times", "13"}}, false},
        {{{"necessary", "636"}}, true},
        {{{"necessary", "63"}}, false},
        {{{"azel", "0"}}, false},
        {{{"packa", "1"}}, true},
        {{{"packb", "1"}}, false},
        {{{"adventure", "1"}}, false},
        {{{"sex", "1"}}, true},
        {{{"sex", "-1"}}, false},
        {{{"tired", "99"}, {"cloth", "7"}, {"chelsea", "1"}, {"love", "99"}, {"times", "99"}}, true},
        {{{"iq", "31"}, {"coins", "500"}}, false},
    };
    for (const auto& [row, holds] : cases) {
        // Names the first pair of the failing row, which needs every row to have at least one.
        EXPECT_EQ(endingConditionsHold(row, child), holds)
            << row.begin()->first << "=" << row.begin()->second;
    }
}

TEST_F(Ending, TheFirstRowThatHoldsWinsAndEachChildHasADefault) {
    const TextDict tooRich{{"endID", "701"}, {"coins", "999999"}};
    // The first row fails on coins. 702 and 703 set no conditions and would both hold, so the
    // order decides.
    EXPECT_EQ(chooseEnding({tooRich, {{"endID", "702"}}, {{"endID", "703"}}}, player()), 702);
    EXPECT_EQ(chooseEnding({tooRich}, player()), 730);
    player().childSex = kMale;
    EXPECT_EQ(chooseEnding({}, player()), 760);
}

TEST_F(Ending, PlaysTheSonsOwnEndingPaysOnceAndCountsEveryTime) {
    // With a `force` of 100 the first row fails at 500 and the second is met exactly.
    useTable("ios_en/csv/end_boy.csv", {"Endings", "endID;force", "99001;500", "99002;100"});
    useTable("ios_en/csv/99002.csv", {";say;;;aside;The end.", ";fin;"});
    game.prepareSave([](Player& player) {
        // Past the last year, so continuing the save leads straight to the ending.
        player.years = kLastYear + 1;
        player.childSex = kMale;
        player.gold = 200;
        player.DataDict.setDecimal("force", 100);
    });
    for (int times = 1; times <= 2; ++times) {
        game.tap("button_continue.png");
        game.waitUntil([] { return Driver::frontEvent() != nullptr; }, "the ending");
        EXPECT_EQ(Driver::frontEvent()->eventID, 99002);
        game.skipEvents();
        // Only the first playthrough brings up this message. The 1000 coins come once as well: 200
        // becomes 1200 and stays there, while `twiceGame` reaches 2.
        if (times == 1) game.tap("button_gotit.png");
        game.waitForScreen("BeginScene");
        EXPECT_EQ(saved().findInt("gold"), 1200);
        EXPECT_EQ(saved().findInt("twiceGame"), times);
    }
}

}  // namespace

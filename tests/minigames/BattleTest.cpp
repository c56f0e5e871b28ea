/*
 * Tests the monster hunt on two levels. The rule tests build a Battle from a small monster table
 * and strike it directly, without a screen. The others put a table in place, open playMonsterScene
 * through startBattle, play it by taps or by a Flight, and then check the result's text, the
 * week's pay and the return to the month. Time is counted in game frames from startFrame, so the
 * hunt's limit is measured in simulated seconds. A monster table must be in place before the
 * battle opens.
 */
#include "core/Screens.h"
#include "minigames/battle/Battle.h"
#include "minigames/battle/playMonsterScene.h"
#include "pilots/MinigamePilots.h"
#include "tests/minigames/WeekGameTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr char kYellow[] = "explore_bg_4.png";
constexpr char kRed[] = "explore_bg_5.png";
/// The tap of a player who does not watch the sword lands anywhere on its sweep.
constexpr int kUntimedCentiseconds = 300;

class BattleTest : public WeekGameTest {
protected:
    /// Attack 10, defence 2 and 50 health.
    static inline const TextDict kPlainFigures = {
        {"force", "30"}, {"magic", "20"}, {"iq", "20"}, {"energy", "50"}};

    /// Each row is "blood;attack;coin;defence;speed;width;position".
    void useMonsters(const std::vector<std::string>& rows) {
        // Two heading lines come before the data. The id and the name are the same in all rows, so
        // a search for the text "Imp" finds the panel of whichever monster is fighting.
        std::vector<std::string> lines = {"Monsters",
                                          "id;name;blood;attack;coin;defence;speed;width;position"};
        for (const std::string& row : rows) lines.push_back("1;Imp;" + row);
        useTable("ios_en/csv/monster.csv", lines);
    }

    /// Opens the battle for a child of these figures who has had the tutorial, unless `taught` is false.
    void startBattle(const TextDict& figures = kPlainFigures, bool taught = true) {
        beginGame([&](Player& profile) {
            profile.adventureGuide = taught ? 1 : 0;
            profile.DataDict = figures;
        });
        show(playMonsterScene::scene());
        // Play is timed from here, after the scene is shown. The test of the tutorial moves this
        // mark forward as it reads.
        startFrame = game.frames();
    }

    float secondsOfPlay() const {
        return static_cast<float>(game.frames() - startFrame) * director().frameInterval();
    }

    /// Taps once on each turn, wherever the sword is, and on each kill, until the battle ends or has taken
    /// a little longer than any hunt may.
    void tapAtAnyMoment() {
        // The limit of ten seconds beyond the hunt keeps a hunt that fails to end from looping for
        // good. Callers must therefore check for the closing event themselves.
        while (!Driver::frontEvent() && secondsOfPlay() < Battle::kHuntSeconds + 10) {
            if (isSwordSweeping()) {
                // Waits from 0 to 2.99 seconds, so the blow may land in any zone or miss.
                game.wait(static_cast<float>(game.dice.below(kUntimedCentiseconds)) / 100);
                game.tap(windowCentre());
            } else if (seesPicture("explore_pop_title.png")) {
                game.tap(windowCentre());
            } else {
                game.step();
            }
        }
    }

    void fightToTheEnd() { Flight(game).flyUntil(Driver::frontEvent); }

    /// A lost battle shows its pop-up, counts the kills, pays for them, and goes back to the month.
    void expectLost(const std::vector<std::string>& kills, int coins) {
        // The pop-up and the pay are checked first, because expectReturnAfter taps event 6 away
        // and leaves the scene.
        EXPECT_TRUE(seesText("You have failed"));
        EXPECT_FALSE(seesText("Imp")) << "the monster's panel, which the scene after would cut";
        EXPECT_THAT(saved().findVectorString("monsterGetNum").value(), testing::ElementsAreArray(kills));
        expectWeekPaid(coins);
        expectReturnAfter(6);
    }

    // The child has the same attack, defence and health as kPlainFigures, given directly, so no
    // scene or profile is needed.
    Battle battleAgainst(const std::string& row) {
        useMonsters({row});
        return {{.attack = 10, .defence = 2, .maxHealth = 50}, manager().monsterRows};
    }

    long startFrame = 0;
};

}  // namespace

// The child's attack of 10 meets a defence of 3. A normal blow takes 10 - 3 = 7 and leaves 8 of
// 15. A critical doubles the attack first, 2 * 10 - 3 = 17, and leaves -2, while the damage shown
// stops at the 15 the monster had. Yellow runs from 160 to 480, with red from 240 to 300 inside
// it, and the cases stand on both sides of each edge.
TEST_F(BattleTest, TheSwordsPlaceDecidesTheBlowAndEdgesCountAsInside) {
    using enum AttackTypes;
    const Battle fresh = battleAgainst("15;1;1;3;1;2;5");
    const struct {
        float swordX;
        AttackTypes type;
        int shown, healthLeft;
    } cases[] = {{159.9f, Miss, 0, 15},   {160, Normal, 7, 8},     {239.9f, Normal, 7, 8},
                 {240, Critical, 15, -2}, {300, Critical, 15, -2}, {300.1f, Normal, 7, 8},
                 {480, Normal, 7, 8},     {480.1f, Miss, 0, 15}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.swordX);
        // A fresh copy for each case, since a strike lowers the monster's health and would spoil
        // the next one.
        Battle battle = fresh;
        const Strike strike = battle.strikeMonster(expected.swordX);
        EXPECT_EQ(strike.type, expected.type);
        EXPECT_EQ(strike.damage, expected.shown);
        EXPECT_EQ(battle.monster.health, expected.healthLeft);
    }
}

// Even a doubled blow, 2 * 10 = 20, leaves nothing against a defence of 20. The strike must then
// report a miss and leave the health as it was, not add to it.
TEST_F(BattleTest, ADefenceThatStopsTheBlowMakesItAMiss) {
    Battle battle = battleAgainst("15;3;1;20;1;1;5");
    EXPECT_EQ(battle.strikeMonster(250).type, AttackTypes::Miss);
    EXPECT_EQ(battle.monster.health, 15);
}

// The child's defence of 2 stops an attack of 2 but lets 1 point of an attack of 3 through. Its
// critical of 20 is stopped by a defence of 20 but takes 1 point from a defence of 19. One point
// on either side is enough to rule out a stalemate, even against 1200 health. At position 12 the
// red zone cannot be struck, so a critical that would hurt does not count.
TEST_F(BattleTest, ItIsAStalemateOnlyWhenNeitherCanHurtTheOther) {
    const struct {
        const char* monster;
        bool stalemate;
        const char* why;
    } cases[] = {{"15;2;1;20;1;1;5", true, "a critical only meets the defence"},
                 {"15;3;1;20;1;1;5", false, "the monster gets through"},
                 {"15;2;1;19;1;1;5", false, "a critical gets through"},
                 {"15;2;1;19;1;1;12", true, "the red zone is out of reach"},
                 {"1200;2;1;19;1;1;5", false, "a point a round wins in the end"},
                 {"1200;3;1;99;1;1;5", false, "a point a round loses in the end"}};
    for (const auto& expected : cases) {
        EXPECT_EQ(battleAgainst(expected.monster).isStalemate(), expected.stalemate) << expected.why;
    }
}

TEST_F(BattleTest, AWidthBelowOneCountsAsOneAndALongTableLengthensTheKills) {
    // A width of 0 gives the 120 of width 1. The zone narrows as the figure grows: width 2 gives
    // 60 in the test of the sword's place.
    EXPECT_EQ(battleAgainst("1;1;1;0;1;0;5").monster.redWidth, 120);

    useMonsters(std::vector<std::string>(3, "1;1;1;0;1;1;5"));
    Battle battle({}, manager().monsterRows);
    // The list is shorter than the table of three monsters. The first kill raises "4" to "5", the
    // second adds its own "1", and the monster not yet beaten stands as "0".
    TextList kills = {"4"};
    battle.collect(kills);
    battle.nextMonster();
    battle.collect(kills);
    EXPECT_THAT(kills, ElementsAre("5", "1", "0"));
}

TEST_F(BattleTest, TheTutorialsWordsStandInTheMiddleOfTheSwordsStrip) {
    for (const Size window : {Size(640, 960), Size(640, 1136), Size(768, 1024), Size(1536, 2048)}) {
        const std::string where = fmt::format("at {} by {}", window.width, window.height);
        useWindow(window);
        startBattle(kPlainFigures, false);
        game.waitUntil([] { return seesText("Tap the yellow area"); }, "the tutorial");
        const std::vector<Node*> words = findPictures("explore_explain.png");
        const std::vector<Node*> strip = findPictures("explore_bg_3.png");
        ASSERT_EQ(words.size(), 1u) << where;
        ASSERT_EQ(strip.size(), 1u) << where;
        const Rect panel = words.front()->worldBox();
        const Rect band = strip.front()->worldBox();
        EXPECT_NEAR(panel.y + panel.height / 2, band.y + band.height / 2, 1) << where;
        // The intersection equals the panel only if the whole panel lies inside the strip.
        EXPECT_EQ(band.intersection(panel), panel) << "the words hang over the strip's edge, " << where;
    }
}

// The first hunt opens with event 43 and four pages of tutorial, the second with event 5 and no
// pages. The saved adventureGuide must stay 0 until the last page is tapped away, so that leaving
// midway does not count as having been taught.
TEST_F(BattleTest, OnlyTheFirstHuntIsTaught) {
    beginGame();
    Screens::openBattleIntro();
    game.tap("explore_pop1.png");
    playThrough(43);
    for (const char* text :
         {"Tap the yellow area", "on the red area", "on the yellow area", "on the purple area"}) {
        game.waitUntil([&] { return seesText(text); }, text);
        EXPECT_EQ(saved().findInt("adventureGuide"), 0);
        game.tap(windowCentre());
        game.tap(windowCentre());
    }
    EXPECT_EQ(saved().findInt("adventureGuide"), 1);
    game.waitUntil(isSwordSweeping, "the first turn");

    Screens::openBattleIntro();
    game.tap("explore_pop1.png");
    playThrough(5);
    game.waitForScreen("playMonsterScene");
    game.waitUntil(isSwordSweeping, "a turn without the tutorial");
}

// The first monster has 28 health and defence 1, so a yellow blow takes 10 - 1 = 9 and leaves 19.
// Its attack of 9 takes 9 - 2 = 7 from the child's 50 and leaves 43. The red blow then takes 2 *
// 10 - 1 = 19, exactly what is left. The pay is 40 + 25 = 65.
TEST_F(BattleTest, AWonBattlePaysForEveryMonster) {
    useMonsters({"28;9;40;1;1;1;6", "5;9;25;0;1;3;9"});
    startBattle();
    strikeOver(game, kYellow);
    game.waitUntil(isSwordSweeping, "the second turn");
    EXPECT_THAT(visibleTexts(), testing::IsSupersetOf({"19", "28", "43", "50"}));

    strikeOver(game, kRed);
    game.waitUntil([] { return seesText("coins"); }, "the monster's pay");
    EXPECT_TRUE(seesText("40"));
    fightToTheEnd();
    EXPECT_TRUE(seesText("Stage Clear"));
    expectWeekPaid(65);
    expectReturnAfter(6);
}

// The first two monsters have 5 health and fall to one blow of 10, and their attack of 1 cannot
// pass the child's defence. The third takes 27 - 2 = 25 a blow, so two blows end the child's 50
// health long before its own 999 run out. Its 500 coins stay unpaid.
TEST_F(BattleTest, ALostBattlePaysForTheMonstersBeaten) {
    useMonsters({"5;1;40;0;1;1;6", "5;1;25;0;1;1;6", "999;27;500;0;1;1;6"});
    startBattle();
    fightToTheEnd();
    expectLost({"1", "1", "0", "0", "0", "0", "0", "0", "0", "0"}, 65);
}

// The second monster's attack of 2 equals the child's defence and its defence of 20 equals the
// child's critical, so neither can win. The 40 coins for the first monster are still paid, the
// second's 500 are not.
TEST_F(BattleTest, AStalemateEndsAsLostAndPaysThePurse) {
    useMonsters({"5;1;40;0;1;1;6", "5;2;500;20;1;1;6"});
    startBattle();
    fightToTheEnd();
    EXPECT_TRUE(seesText("You have failed"));
    expectWeekPaid(40);
}

TEST_F(BattleTest, AHuntThatRunsOutOfTimeIsLostAndPaysTheMonstersBeaten) {
    // Only a critical blow gets through the second monster's defence, and it cannot hurt the child.
    useMonsters({"12;5;35;0;3;1;6", "120;28;30;16;2;2;5", "5;1;25;0;1;1;6"});
    startBattle({{"force", "0"}, {"magic", "45"}, {"iq", "320"}, {"energy", "100"}});
    tapAtAnyMoment();
    // Tells a hunt that overran its limit apart from one that closed, before the result is looked
    // at.
    ASSERT_TRUE(Driver::frontEvent()) << "still hunting after " << secondsOfPlay() << " s";
    EXPECT_LE(secondsOfPlay(), Battle::kHuntSeconds);
    expectLost({"1", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, 35);
}

TEST_F(BattleTest, TheFirstHuntsTimeRunsFromTheEndOfItsTutorial) {
    // Each page read for a good part of the hunt's time, and all of them for less than the whole.
    constexpr float kReadingSeconds = 30;
    useMonsters({"5;1;40;0;1;1;6"});
    startBattle(kPlainFigures, false);
    game.waitUntil([] { return seesPicture("explore_explain.png"); }, "the tutorial");
    // Ends when the first turn begins. The check inside stops the test if the hunt closes during
    // the reading, as the sword would then not be awaited in vain.
    while (!isSwordSweeping()) {
        ASSERT_FALSE(Driver::frontEvent()) << "the hunt ended during its tutorial";
        if (!seesPicture("explore_explain.png")) {
            game.step();  // A page fading in, or the first turn's banner.
            continue;
        }
        game.wait(kReadingSeconds);
        game.tap(windowCentre());
        // Each page moves the mark, so it ends up at the tap on the last page, the moment from
        // which the hunt's time must run.
        startFrame = game.frames();
    }
    // The child never strikes, and the hunt waits for nothing but its time.
    while (!Driver::frontEvent() && secondsOfPlay() < Battle::kHuntSeconds + 10) game.step();
    ASSERT_TRUE(Driver::frontEvent()) << "still hunting after " << secondsOfPlay() << " s";
    EXPECT_NEAR(secondsOfPlay(), Battle::kHuntSeconds, 0.1f);
    EXPECT_TRUE(seesText("You have failed\n go home and practise more....."));
}

TEST_F(BattleTest, AMonsterBeatenAsTheTimeRunsOutIsPaidFor) {
    useMonsters({"5;1;40;0;1;1;6", "5;1;25;0;1;1;6"});
    startBattle();
    strikeOver(game, kRed);
    game.waitUntil([] { return seesText("coins"); }, "the monster's pay");
    // Part of the hunt has already passed, so waiting its full length surely goes beyond its end.
    // The second monster is not struck, and only the first one's 40 coins are due.
    game.wait(Battle::kHuntSeconds);
    EXPECT_TRUE(seesText("You have failed"));
    EXPECT_FALSE(seesText("coins"));
    expectWeekPaid(40);
}

TEST_F(BattleTest, TheHuntsEndTakesAwayTheTurnsBanner) {
    // A blow struck just before the time is up brings the monster's banner on as the hunt ends.
    constexpr float kStrikeBeforeTheEnd = 1.2f;
    constexpr char kMonstersTurn[] = "explore_pnc.png";
    useMonsters({"120;28;30;16;2;2;5"});
    startBattle({{"force", "0"}, {"magic", "45"}, {"iq", "320"}, {"energy", "100"}});
    game.wait(Battle::kHuntSeconds - kStrikeBeforeTheEnd);
    game.waitUntil([&] { return isSwordSweeping(); }, "the last turn");
    game.tap(windowCentre());
    game.waitUntil([&] { return seesPicture(kMonstersTurn) || Driver::frontEvent(); },
                   "the monster's banner");
    // Without the banner on screen before the end, the last check would pass without testing
    // anything.
    ASSERT_FALSE(Driver::frontEvent()) << "the hunt ended before the banner came";
    game.waitUntil(Driver::frontEvent, "the end of the hunt");
    EXPECT_FALSE(seesPicture(kMonstersTurn));
}

TEST_F(BattleTest, TheReminderToTapStandsWholeAndClearOfTheResultAndOfTheLastWords) {
    for (const Size window : {Size(640, 960), Size(640, 1136), Size(768, 1024), Size(1536, 2048)}) {
        const std::string where = fmt::format("at {} by {}", window.width, window.height);
        useWindow(window);
        // Neither side can hurt the other here, so the battle is lost without a blow and the
        // result comes up quickly for each window size.
        useMonsters({"5;2;500;20;1;1;6"});
        startBattle();
        game.waitUntil([] { return seesPicture("bg_bubble.png"); }, "the last words");
        const std::vector<Node*> hand = findPictures("explore_tap.png");
        ASSERT_EQ(hand.size(), 1u) << where;
        const Rect painted = paintedTreeBox(*hand.front());
        // Cutting the hand's box to the window must change nothing, which holds only if the hand
        // is wholly inside it.
        EXPECT_EQ(Rect({}, windowSize()).intersection(painted), painted) << "the hand is cut, " << where;
        for (const char* other : {"pop_bg_1.png", "bg_bubble.png"}) {
            const std::vector<Node*> shown = findPictures(other);
            ASSERT_EQ(shown.size(), 1u) << other << ", " << where;
            EXPECT_TRUE(paintsApart(*hand.front(), *shown.front())) << other << ", " << where;
        }
    }
}

TEST_F(BattleTest, AStrongChildWinsTheWholeHuntInTime) {
    startBattle({{"force", "400"}, {"magic", "300"}, {"iq", "2000"}, {"energy", "900"}});
    fightToTheEnd();
    EXPECT_TRUE(seesText("Stage Clear"));
    EXPECT_LT(secondsOfPlay(), Battle::kHuntSeconds);
    EXPECT_THAT(saved().findVectorString("monsterGetNum").value(), testing::Each("1"));
}

// A table that cannot be used must still let the week pass, with one error that names the monster
// and the column. The short row stops after its defence, so "speed" is the first column it lacks.
// Each round ends back at the month, and startBattle then begins a new game.
TEST_F(BattleTest, WithAnUnusableTableTheWeekPassesUnpaid) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "no monster"},
        {{"5;1;1;0;1;1;6", "5;1;1;0"}, "monster 2: \"speed\""},
        {{"5;1|many;1;0;1;1;6"}, "monster 1: \"attack\""}};
    for (const auto& [rows, complaint] : cases) {
        useMonsters(rows);
        startBattle();
        game.waitUntil(Driver::frontEvent, "the closing event");
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(complaint)));
        expectWeekPaid(0);
        expectReturnAfter(6);
    }
}

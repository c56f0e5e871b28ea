/*
 * Plays months of the game on a small reward table and compares the running game, the summary
 * screen and the save file. The fixture's helpers start a game, fly it to the summary and open a
 * gift box; the tests then press the button that ends the month and read the file again. Wages,
 * costs and attributes are expected to stay in memory until that button is pressed, while
 * purchases and other grants are expected in the file at once. The expected sums follow from the
 * table's rows, so a changed row has to be carried into them. The last test checks the rules for
 * closing lists and levels without a game.
 */
#include <filesystem>

#include "month/ExecuteLayer.h"
#include "month/WeekRules.h"
#include "shop/Products.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Optional;

namespace {

/// A game with a small reward table and no story events, so that every figure can be followed.
class Month : public GameTest {
protected:
    // The tables are replaced before the game is continued, so that it starts on these figures.
    // Row 33, for example, gives 3 energy, 12 tired and 40 coins. Without an edit of the gold, the
    // tests count on a purse of 3000.
    void begin(const Driver::ProfileEdit& edit = {}) {
        useTable("ios_en/csv/reward.csv",
                 {"Rewards", "id;iq;energy;tired;coins", "1;10;;5;-100", "2;20;;5;-150", "3;;2;;",
                  "4;;;;-5000", "33;;3;12;40", "45;;;-30;"});
        useTable("ios_en/csv/workbook.csv", {"None", "num"});
        game.continueWith(edit);
        game.waitForScreen("MainLayer");
    }

    // Leaves the game on the summary, with the gift box still closed and the month not yet written
    // to the save. The plan holds one activity for each of the four weeks.
    void playToSummary(MonthPlan plan) {
        Flight(game, {.plans = {{1, {plan}}}}).flyUntil([] { return seesPicture("sum_title.png"); });
    }

    /// The number on the summary's line with this icon; empty if there is none.
    static std::string summaryLine(std::string_view icon) {
        // The number is a direct child of the picture's node, so one level is searched and the
        // first DigitLabel is taken.
        for (const Node* line : findPictures(icon)) {
            for (const Ref<Node>& child : line->children()) {
                if (const auto* number = dynamic_cast<const DigitLabel*>(child.get())) return number->text();
            }
        }
        return {};
    }

    /// Picks a box, and returns the coins that it held.
    int pickGift() {
        // Has to be called on the summary, and stops at the opened boxes: the caller still presses
        // button_yes.png to end the month. The purse in memory has changed by then, so the
        // difference can be taken here. It is 0 if the box held something other than coins.
        const int before = player().gold;
        game.tap("blank.png");
        game.tap("sum_pop_1.png");
        game.tap("sum_gift_1.png");
        return player().gold - before;
    }
};

TEST_F(Month, GoldAndAttributesReachTheSaveFile) {
    begin([](Player& profile) {
        // With nine lessons behind it, the first lesson of this month is the tenth and brings a
        // promotion. The level goes from 1 to 2, so the second lesson takes its figures from row 2
        // instead of row 1.
        profile.classDictCount.set(Activity::Letters, 9);
        profile.goldMultiple = 2;
    });
    playToSummary({Activity::Letters, Activity::Letters, Activity::Bakery, Activity::Bakery});
    game.wait(1);
    // Rows 1 and 2 give 10 + 20 = 30 iq, two weeks of row 33 give 3 + 3 = 6 energy, and tired is 5
    // + 5 + 12 + 12 = 34. The 170 is the 250 spent on lessons less two plain wages of 40.
    EXPECT_THAT(visibleTexts(), testing::IsSupersetOf({"30", "6", "34", "170"}));
    EXPECT_TRUE(seesPicture("sum_word_1.png"));
    // The summary is already on the screen, yet the file still has the purse from the month's
    // start.
    EXPECT_EQ(saved().findInt("gold"), 3000);
    const int gift = pickGift();
    game.tap("button_yes.png");

    const ZelUserDefault file = saved();
    // goldMultiple of 2 turns each wage of 40 into 80, but leaves the prices of the lessons, 100
    // and 150, as they are.
    EXPECT_EQ(file.findInt("gold"), 3000 - 100 - 150 + 80 + 80 + gift);
    EXPECT_EQ(file.findInt("months"), 2);
    EXPECT_EQ(file.findMapSS("DataDict").value().at("iq"), "30");
    // Energy starts at 50, and the month adds 6; iq and tired start at 0.
    EXPECT_EQ(file.findMapSS("DataDict").value().at("energy"), "56");
    EXPECT_EQ(file.findMapSS("DataDict").value().at("tired"), "34");
    EXPECT_EQ(file.findMapSS("classDictCount").value().at("1"), "11");
    EXPECT_EQ(file.findMapSS("classDict").value().at("1"), "2");
    EXPECT_THAT(file.findVectorString("lastMonthClass"), Optional(ElementsAre("1", "1", "33", "33")));
    EXPECT_THAT(file.findVectorString("eventArray"), Optional(IsSupersetOf({"10301", "10033", "10133"})));
    // The box holds exactly one prize: coins, a feather or a piece. A gift of 200 coins counts as
    // 200 / 200 = 1 with both dictionaries empty; otherwise the coins count 0 and one dictionary
    // has a single entry.
    EXPECT_EQ(gift / 200 + file.findMapSS("FeathersDict").value().size() +
                  file.findMapSS("PieceDict").value().size(),
              1);
}

TEST_F(Month, NothingButItsEndLeavesTheMonthOrReachesTheSaveFile) {
    begin();
    // The moments stand in the order in which a month passes them, because one flight is carried
    // on from each to the next.
    const std::pair<const char*, std::function<bool()>> moments[] = {
        {"between two weeks", [] { return player().weeks == 2 && !Driver::frontEvent(); }},
        {"the week's animation", [] { return seesPicture("dh_33_1.png"); }},
        {"the week's changes", [] { return seesPicture("att11_1.png"); }},
        {"the summary", [] { return seesPicture("sum_title.png"); }},
        {"the wrapped present", [] { return seesPicture("sum_pop_1.png"); }},
        {"the boxes", [] { return seesPicture("sum_gift_1.png"); }},
        {"the opened boxes", [] { return findButton("button_yes.png") != nullptr; }},
    };
    Flight flight(
        game, {.plans = {{1, {{Activity::Bakery, Activity::Bakery, Activity::Bakery, Activity::Bakery}}}}});
    for (const auto& [moment, reached] : moments) {
        flight.flyUntil(reached);
        game.tap(KaPoint::spIOS1(480, 916));  // The purse on the top bar.
        // Neither the tap on the purse nor the back key may open another screen or end the month
        // at any of these moments.
        game.back();
        game.wait(1);
        ASSERT_EQ(screenName(), "ExecuteLayer") << moment;
        EXPECT_EQ(saved().findInt("gold"), 3000) << moment;
    }
    game.tap("button_yes.png");
    game.waitForScreen("MainLayer");
    EXPECT_EQ(saved().findInt("months"), 2);
    // Four wages of 40 on top of 3000 make 3160; the box may add coins, hence a lower bound.
    EXPECT_GE(saved().findInt("gold"), 3160);
}

TEST_F(Month, AWindowClosedInItOpensOnItsStartWithWhatWasBoughtAndItIsPlayedOnce) {
    using namespace Activity;
    constexpr int kStartingGold = 3700;
    constexpr int kFirstOutingEvent = 9;
    const int packCoins = findProduct(1)->coins;
    // The wins are kept as text, one entry for each monster, so a single entry other than "0"
    // means a kill.
    const auto killed = [] {
        return std::ranges::any_of(player().monsterGetNum,
                                   [](const std::string& wins) { return wins != "0"; });
    };
    // Each with the purchase of a coin pack just before the window closes.
    const struct {
        const char* moment;
        MonthPlan plan;
        std::function<bool()> reached;
    } cases[] = {
        {"the third week", {Bakery, Bakery, Rest, Rest}, [] { return player().weeks == 3; }},
        {"the hunt's tutorial", {Bakery, Bakery, Hunting, Rest}, [] { return player().adventureGuide == 1; }},
        {"a kill", {Bakery, Bakery, Hunting, Rest}, killed},
        {"the tile game's end", {Bakery, Bakery, TileGame, Rest}, [] { return player().weeks == 4; }},
        {"the first outing",
         {Bakery, Bakery, Outing, Rest},
         [] { return player().hasSeen(kFirstOutingEvent); }},
    };
    for (const auto& [moment, plan, reached] : cases) {
        SCOPED_TRACE(moment);
        begin([](Player& profile) {
            profile.months = 3;
            profile.gold = kStartingGold;
            profile.addAttribute(Attribute::Force, 1000);  // So that the hunt makes kills.
        });
        // The same recipe serves the month that is broken off and its replay, so that the counts
        // at the end can be compared with one plan.
        const Recipe recipe{.plans = {{1, {plan}}}};
        Flight(game, recipe).flyUntil(reached);
        // The purchase writes to the file in the middle of the month, which is where half a
        // month's progress could slip in. The restart then drops whatever was only in memory.
        game.pay(1);
        game.restart();

        const ZelUserDefault file = saved();
        EXPECT_EQ(file.findInt("months").value(), 3);
        EXPECT_EQ(file.findInt("weeks").value(), 1);
        // The two weeks in the bakery had already paid 2 * 40 = 80 coins; these must be missing
        // here, while the pack's coins must be there.
        EXPECT_EQ(file.findInt("gold").value(), kStartingGold + packCoins);
        EXPECT_NE(file.findString("IAPPrice").value(), "0");
        // A lower bound, as the pack may bring more feathers than these.
        EXPECT_GE(toInt(file.findMapSS("FeathersDict").value()[Feather::Gold]),
                  findProduct(1)->goldenFeathers);
        EXPECT_EQ(file.findMapSS("classDictCount").value()["33"], "0");
        // One sum checks two values: it is 0 if neither the hunt's tutorial nor the tile game has
        // left its mark in the file.
        EXPECT_EQ(file.findInt("adventureGuide").value() + file.findInt("LinkGame").value(), 0);
        EXPECT_THAT(file.findVectorString("monsterGetNum").value(), testing::Each("0"));
        EXPECT_THAT(file.findVectorString("eventArray").value(),
                    testing::Not(testing::Contains(std::to_string(kFirstOutingEvent))));

        game.tap("button_continue.png");
        game.waitForScreen("MainLayer");
        EXPECT_EQ(player().months, 3);
        Flight(game, recipe).playMonths(1);
        EXPECT_EQ(saved().findInt("months").value(), 4);
        for (const int counted : {Bakery, Hunting, Rest}) {
            // The replayed month must count once, without the weeks played before the restart. For
            // the plan Bakery, Bakery, Hunting, Rest the file has to say 2, 1 and 1; had the lost
            // weeks counted too, Bakery would stand at 4.
            EXPECT_EQ(toInt(saved().findMapSS("classDictCount").value()[std::to_string(counted)]),
                      std::ranges::count(plan, counted));
        }
    }
}

TEST_F(Month, WhatTheJavaSideGrantsDuringItIsSavedAtOnceAndKeptByItsEnd) {
    constexpr int kStartingGold = 3000;
    constexpr int kGiftCode = 500;
    const int packCoins = findProduct(1)->coins;
    const std::string restoredItem = std::to_string(findProduct(9)->girlItems.first);
    const struct {
        const char* grant;
        std::function<void(Driver&)> report;
        int coins;
    } cases[] = {
        {"a coin pack", [](Driver& driver) { driver.pay(1); }, packCoins},
        {"a restored pack", [](Driver& driver) { driver.restore(9); }, 0},
        {"a gift code", [](Driver& driver) { driver.redeem(kGiftCode); }, kGiftCode},
    };
    // The restored pack is the one grant without coins.
    const auto expectKept = [&](int granted, int earned) {
        const ZelUserDefault file = saved();
        EXPECT_EQ(file.findInt("gold").value(), kStartingGold + granted + earned);
        if (granted == 0) {
            EXPECT_THAT(file.findVectorString("clothesArray").value(), testing::Contains(restoredItem));
        }
    };
    for (const auto& [grant, report, coins] : cases) {
        SCOPED_TRACE(grant);
        begin([](Player& profile) { profile.gold = kStartingGold; });  // The world outlives each case.
        Flight flight(
            game,
            {.plans = {{1, {{Activity::Bakery, Activity::Bakery, Activity::Bakery, Activity::Bakery}}}}});
        // The game is in its third week here, but the file must still say week 1 after the grant,
        // so that a restart would begin the month anew.
        flight.flyUntil([] { return player().weeks == 3; });
        report(game);
        expectKept(coins, 0);
        EXPECT_EQ(saved().findInt("weeks").value(), 1);

        flight.flyUntil([] { return seesPicture("sum_title.png"); });
        const int gift = pickGift();
        game.tap("button_yes.png");
        game.waitForScreen("MainLayer");
        // The grant was saved in the middle of the month, so its coins could be lost or added
        // twice when the month is written. Both would show here: the sum has them once, beside
        // four wages of 40 and the gift.
        expectKept(coins, 4 * 40 + gift);
    }
}

TEST_F(Month, APacksFeathersBoughtInItAreKeptByItsEndAndByAWindowClosedInIt) {
    // The hat pack pays a golden feather with every purchase, besides the feathers of the first.
    const Product& hats = *findProduct(18);
    // Two purchases are made: goldenFeathers comes once, with the first, and extraFeathers with
    // both.
    const int bought = hats.goldenFeathers + 2 * hats.extraFeathers;
    const auto held = [] { return player().FeathersDict.integer(Feather::Gold); };
    const auto inFile = [] { return toInt(saved().findMapSS("FeathersDict").value()[Feather::Gold]); };
    for (const bool windowClosed : {false, true}) {
        SCOPED_TRACE(windowClosed ? "a window closed in the month" : "the month's end");
        // The second round needs a game without a save, so that its first purchase is a first one
        // again and no feathers are left from the round before.
        std::filesystem::remove_all(saveFolder());
        begin();
        Flight flight(
            game,
            {.plans = {{1, {{Activity::Bakery, Activity::Bakery, Activity::Bakery, Activity::Bakery}}}}});
        flight.flyUntil([] { return player().weeks == 3; });
        game.host().java.answers["everyDayPopBoxOnOff"] = false;  // No purchase bonus.
        game.pay(18);
        game.pay(18);
        EXPECT_EQ(inFile(), bought);

        int gift = 0;  // The month's gift box may hold golden feathers too.
        if (windowClosed) {
            game.restart();
            game.tap("button_continue.png");
        } else {
            flight.flyUntil([] { return seesPicture("sum_title.png"); });
            pickGift();
            // pickGift() returns coins, which do not matter here; feathers from the box show as
            // whatever is held beyond those bought. After a closed window no box was opened, and
            // the gift stays 0.
            gift = held() - bought;
            game.tap("button_yes.png");
        }
        game.waitForScreen("MainLayer");
        EXPECT_EQ(held(), bought + gift);
        EXPECT_EQ(inFile(), bought + gift);
    }
}

TEST_F(Month, AnEventsRewardCountsOnceAndTheSummaryShowsIt) {
    // Each week of rest ends in a reward of 2 energy, and so does the town map's greeting.
    for (const int event : {10245, 9, 12})
        useTable(fmt::format("ios_en/csv/{}.csv", event), {";reward;;;3", ";fin;"});
    begin();
    playToSummary({Activity::Outing, Activity::Rest, Activity::Rest, Activity::Rest});
    game.wait(1);
    // Three weeks of rest and one greeting make 4 * 2 = 8. The file keeps 50 until the month ends
    // and then has 58; a reward counted twice would exceed that.
    EXPECT_EQ(summaryLine("att1_1.png"), "8");
    EXPECT_EQ(toInt(saved().findMapSS("DataDict").value()["energy"]), 50);
    pickGift();
    game.tap("button_yes.png");
    game.waitForScreen("MainLayer");
    EXPECT_EQ(saved().findMapSS("DataDict").value().at("energy"), "58");
}

TEST_F(Month, APurseBroughtBackWithinBoundsIsSavedWithTheMonth) {
    useTable("ios_en/csv/10245.csv", {";reward;;;4", ";fin;"});  // Each week of rest costs 5000.
    begin();
    playToSummary({Activity::Rest, Activity::Rest, Activity::Rest, Activity::Rest});
    // The first cost of 5000 is more than the 3000 in the purse, which stops at 0 instead of going
    // below it. The file has to follow at the month's end: with a purse of 0, the gift is all that
    // is left.
    EXPECT_EQ(player().gold, 0);
    EXPECT_EQ(saved().findInt("gold"), 3000);
    const int gift = pickGift();
    game.tap("button_yes.png");
    game.waitForScreen("MainLayer");
    EXPECT_EQ(saved().findInt("gold"), gift);
}

TEST_F(Month, ALessonThatCannotBePaidForIsAnIdleWeek) {
    begin([](Player& profile) { profile.gold = 100; });
    playToSummary({Activity::Letters, Activity::Letters, Activity::Letters, Activity::Rest});
    // The first lesson takes all 100 coins, so the other two cannot be paid for: they add neither
    // iq nor to the count of lessons, and the purse stays at 0.
    EXPECT_EQ(player().gold, 0);
    EXPECT_EQ(player().timesDone(Activity::Letters), 1);
    EXPECT_TRUE(player().hasSeen(10200)) << "the idle week has its own closing scene";
    EXPECT_EQ(player().attribute(Attribute::Iq), 10);
    // The lesson adds 5 and the week of rest takes 30, but the value does not fall below 0.
    EXPECT_EQ(player().attribute(Attribute::Tired), 0);
    EXPECT_TRUE(seesPicture("sum_word_3.png"));
}

TEST_F(Month, AdvancesOnceHoweverFastItIsClosed) {
    begin();
    playToSummary({Activity::Rest, Activity::Rest, Activity::Rest, Activity::Rest});
    pickGift();
    // Both points are worked out before the first touch, and no frame is run between the touches,
    // so the second one arrives while the first is still being dealt with. A month advanced twice
    // would be saved as 3.
    for (const Point control : {touchPoint(game.waitForButton("button_yes.png")), windowCentre()}) {
        director().input().touchBegan(control);
        director().input().touchEnded(control);
    }
    game.waitForScreen("MainLayer");
    EXPECT_EQ(saved().findInt("months"), 2);
}

TEST_F(Month, AListWithoutTheActivityLogsAnErrorAndTheWeekGoesOn) {
    // Both lists are well formed but empty, so looking up the activity fails while reading the
    // file does not.
    for (const char* list : {WeekList::First, WeekList::End})
        useResource(weekListPath(list), "<plist><dict/></plist>");
    begin();
    playToSummary({Activity::Bakery, Activity::Bakery, Activity::Bakery, Activity::Bakery});
    // The wages do not depend on the lists: 3000 + 4 * 40.
    EXPECT_EQ(player().gold, 3160);
    const auto errors = takeErrors();
    // An assertion that stops the test, because the next line reads the first element.
    ASSERT_EQ(errors.size(), 5);
    EXPECT_THAT(errors[0], HasSubstr("FirstEvent.plist has no event for activity 33"));
}

TEST_F(Month, ThePlanNeedsFourWeeksAndKeepsLockedActivitiesOut) {
    begin();
    game.tap("button_main_plan1.png");
    game.tap("plan_week_1.png");
    game.tap("button_obj_b1.png");
    game.tap("button_class_37b.png");
    game.tap("button_gotit.png");
    // Tapping the locked activity brings up a notice and must leave the plan empty.
    EXPECT_TRUE(manager().monthPlan.empty());
    game.tap("button_class_35a.png");
    game.tap("plan_btn_confirm.png");
    // One week of four is filled, so confirming must not leave the screen.
    game.step();
    EXPECT_EQ(screenName(), "ScheduleLayer");
    EXPECT_TRUE(seesPicture("sh_35.png"));
    EXPECT_FALSE(findButton("plan_btn_same.png"));
    game.tap("plan_week_2.png");
    game.back();
    game.back();
    game.waitForScreen("MainLayer");
}

TEST_F(Month, AGameCanBeStoppedAfterAnyMonthAndContinued) {
    // Month 0 plays nothing and checks the untouched start; after that each round plays one month,
    // restarts, and builds a new Flight on the continued game.
    for (int month = 0; month <= kLastYear * kMonthsPerYear; ++month) {
        Flight flight(game);
        flight.playMonths(month == 0 ? 0 : 1);
        // Counts the months completed from zero: year 1, month 1 gives 0, and year 2, month 1
        // gives kMonthsPerYear. It stops the test on a mismatch, since the later rounds build on
        // this one.
        ASSERT_EQ((player().years - 1) * kMonthsPerYear + player().months - 1, month);
        ASSERT_EQ(flight.ending != 0, player().isPastLastYear());
        game.restart();
    }
}

TEST(WeekRules, PromotionsAndLevels) {
    // Activity, times done and the list expected. Activity 1 has a promotion at 10 and at 30,
    // activity 29 also at 20, activity 35 at 30 but not at 10, and activities 33 and 45 have none
    // even at 30.
    const std::tuple<int, int, const char*> lists[] = {
        {1, 0, "EndEvent"},   {1, 10, "runkup10"},  {29, 20, "runkup10"}, {1, 30, "runkup30"},
        {35, 10, "EndEvent"}, {35, 30, "runkup30"}, {33, 30, "EndEvent"}, {45, 30, "EndEvent"}};
    for (const auto& [activity, times, list] : lists)
        EXPECT_STREQ(closingListOf(activity, times), list) << activity;
    // Level, row and the level that follows. Level 4 stays at 4 with row 4 but goes to 5 with row
    // 45, so the limit depends on the row.
    const std::array<int, 3> levels[] = {{1, 1, 2},  {4, 4, 4},  {1, 33, 1},
                                         {1, 34, 2}, {2, 35, 2}, {4, 45, 5}};
    for (const auto& [level, row, next] : levels) EXPECT_EQ(nextLevel(level, row), next) << row;
}

}  // namespace

/*
 * Checks when the daily reward is paid and what the tabs of the login board show. Rewards are
 * reached in two ways. Whole launches prepare a save and a clock, go through continueToHub and
 * read the result back from the save file, with a restart before the next launch. Other tests use
 * open, which skips the launch and hands the board a server day directly. The clock and the save
 * folder carry over from one launch to the next, so the order of restarts decides which day a
 * launch falls on.
 */
#include <filesystem>

#include "shop/login/TestLayer.h"
#include "tests/support/GameTest.h"

namespace {

// The start of a day, 1,728,000,000 seconds after 1970 began, which still fits a 32-bit int.
constexpr int kToday = 20'000 * kSecondsPerDay;
constexpr char kBonusTab[] = "jl_btn_2_2.png";
constexpr char kGiftBagTab[] = "jl_btn_3_2.png";

int marks() {
    return std::ranges::count_if(findAll<Sprite>(),
                                 [](Sprite* node) { return showsPicture(*node, "jl_btn_mark.png"); });
}

class Login : public GameTest {
protected:
    // A serverDay of -1 stands for no answer from the time server, and the board then says that it
    // failed to connect. The day is stored before the scene is created, so that the board finds it
    // from the start.
    void open(int serverDay, const Driver::ProfileEdit& edit = {}) {
        beginGame(edit);
        manager().serverDayStart = serverDay;
        show(TestLayer::createScene(LoginTab::Daily));
    }

    void continueToHub() {
        game.tap("button_continue.png");
        Flight(game).playMonths(0);
    }

    /// Launches again with the clocks of this computer and of the time server at `unixTime`.
    void setClock(std::int64_t unixTime) { game.restart(unixTime - game.host().clock.now()); }
};

TEST_F(Login, PaysOnceADayAndStartsAgainAfterAWeek) {
    // Zero puts the last reward far in the past, so the first launch already pays.
    game.prepareSave([](Player& profile) { profile.DayRewardTime = 0; });
    int gold = 3000;
    int feathers = 0;
    for (const int day : {1, 2, 3, 4, 5, 6, 7, 1}) {
        gold += 100 * day;
        feathers += day;
        // The second launch falls on the same day and must change neither sum. Seven days bring
        // the gold to 3000 + 2800 = 5800, and the eighth reward adds 100 again, not 800.
        for (int launch = 0; launch < 2; ++launch) {
            continueToHub();
            EXPECT_EQ(saved().findInt("gold"), gold);
            EXPECT_EQ(saved().findMapSS("FeathersDict").value().at("gold"), std::to_string(feathers));
            game.restart();
        }
        // Days that are missed neither reset the week nor skip a part of it.
        game.restart(day == 3 ? 5 * kSecondsPerDay : kSecondsPerDay);
    }
    // The count runs on past the week, although the board is back at day 1.
    EXPECT_EQ(saved().findInt("DayRewardNum"), 8);
}

TEST_F(Login, DaysAfter2038ArePaidLikeAnyOther) {
    // One hour into a day, at 2,199,920,400 seconds, which no longer fits a 32-bit int; hence the
    // 64-bit product.
    constexpr std::int64_t kIn2039 = 25'462LL * kSecondsPerDay + 3600;
    setClock(kIn2039);
    game.prepareSave();
    for (const int day : {1, 2}) {
        game.restart(kSecondsPerDay);
        continueToHub();
        EXPECT_EQ(saved().findInt("DayRewardNum"), day);
    }
    EXPECT_EQ(saved().findInt("gold"), 3000 + 100 + 200);
    game.restart();
    // The start of the day is stored, so the hour comes off, and the loop moved the clock on by
    // two days. Reading after one more restart shows that the value survives the file.
    EXPECT_EQ(player().DayRewardTime, kIn2039 - 3600 + 2 * kSecondsPerDay);
}

TEST_F(Login, AnAnswerFarInTheFutureCostsNoMoreThanADay) {
    const char* slips[] = {"1700000000000", "253402300799", "9223372036854775807"};
    for (const char* slip : slips) {
        SCOPED_TRACE(slip);
        game.prepareSave([](Player& profile) { profile.DayRewardNum = 1; });
        game.host().http.answerWith(slip);
        continueToHub();
        // The wrong answer still pays the reward that is due, from 1 to 2.
        EXPECT_EQ(saved().findInt("DayRewardNum"), 2);
        // The next right answer becomes the last day rewarded, unpaid, and the days after it pay.
        for (const int rewards : {2, 3, 4}) {
            game.restart(kSecondsPerDay);
            continueToHub();
            EXPECT_EQ(saved().findInt("DayRewardNum"), rewards);
        }
    }
}

TEST_F(Login, AnAnswerBehindTheLastRewardPaysNothing) {
    struct Launch {
        int serverDay;     ///< From the day of the first reward.
        int rewards;       ///< Paid in all, as the file holds them after the launch.
        int lastRewarded;  ///< The reward day that the file holds then, counted the same way.
    };
    struct Case {
        const char* answers;
        std::vector<Launch> launches;
    };
    // An answer one day behind keeps the stored day, so yesterday and today can alternate without
    // paying. From two days behind, the stored day moves back to the answer: -2 stores -2, and -1
    // then counts as the next day and pays the second reward.
    const Case cases[] = {
        {"yesterday and today, three times each",
         {{-1, 1, 0}, {0, 1, 0}, {-1, 1, 0}, {0, 1, 0}, {-1, 1, 0}, {0, 1, 0}}},
        {"a day behind, which stands", {{-1, 1, 0}, {0, 1, 0}, {1, 2, 1}}},
        {"two days behind, after which the next day pays", {{-2, 1, -2}, {-2, 1, -2}, {-1, 2, -1}}},
        {"a month behind", {{-30, 1, -30}, {-29, 2, -29}, {0, 3, 0}}},
    };
    constexpr std::int64_t kNoon = kToday + kSecondsPerDay / 2;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.answers);
        std::filesystem::remove_all(saveFolder());  // The world, which holds the rewards, too.
        setClock(kNoon);
        game.prepareSave([](Player& profile) { profile.DayRewardTime = 0; });
        continueToHub();
        for (const Launch& launch : test.launches) {
            SCOPED_TRACE(launch.serverDay);
            // setClock takes an absolute time, so the server days are counted from the same noon
            // and do not add up.
            setClock(kNoon + std::int64_t{launch.serverDay} * kSecondsPerDay);
            continueToHub();
            // This sum holds while the rewards stay within the first week: three give 3 * 4 / 2 =
            // 6, so 3600 gold and 6 feathers.
            const int paid = launch.rewards * (launch.rewards + 1) / 2;  // Board days 1, 2, ... in a row.
            EXPECT_EQ(saved().findInt("gold"), 3000 + 100 * paid);
            EXPECT_EQ(saved().findMapSS("FeathersDict").value().at("gold"), std::to_string(paid));
            EXPECT_EQ(saved().findInt("DayRewardNum"), launch.rewards);
            EXPECT_EQ(saved().findInt("DayRewardTime"), kToday + launch.lastRewarded * kSecondsPerDay);
        }
    }
}

TEST_F(Login, AClockInTheFirstDayOf1970GivesNoDate) {
    // The start of this day is 0. Such a launch pays nothing, yet it has to reach the hub both
    // times.
    setClock(1000);
    game.prepareSave();
    for (int arrival = 0; arrival < 2; ++arrival) {
        continueToHub();
        game.wait(2);
        EXPECT_EQ(screenName(), "MainLayer");
        EXPECT_EQ(saved().findInt("DayRewardNum"), 0);
        game.restart();
    }
}

TEST_F(Login, TheBoardOpenedOnItsOwnSetsARewardDayFarAheadBack) {
    open(kToday, [](Player& profile) { profile.DayRewardTime = kToday + 2 * kSecondsPerDay; });
    game.wait(1);
    EXPECT_FALSE(seesText("Rewads"));
    // The stored day comes back to today without a payment, so the board of the next day pays
    // instead of waiting for the stored day to pass.
    EXPECT_EQ(saved().findInt("DayRewardTime"), kToday);
    manager().serverDayStart = kToday + kSecondsPerDay;
    show(TestLayer::createScene(LoginTab::Daily));
    game.wait(1);
    EXPECT_TRUE(seesText("Rewads\n 100 coins\n 1 Gold feather"));
}

TEST_F(Login, ABoardLeftEarlyLeavesTheRewardDue) {
    // The tenth reward is day 3 of the second week, as 10 = 7 + 3: 300 coins, 3 feathers and 3
    // marks.
    open(kToday, [](Player& profile) { profile.DayRewardNum = 9; });
    game.tap(kBonusTab);
    // Gives a payment that leaving the tab failed to stop the time to show up.
    game.wait(1);
    EXPECT_EQ(player().gold, 3000);

    for (int visit = 0; visit < 2; ++visit) {
        game.tap("jl_btn_1_2.png");
        game.wait(1);
        EXPECT_EQ(seesText("Rewads\n 300 coins\n 3 Gold feather"), visit == 0);
        EXPECT_EQ(marks(), 3);
        EXPECT_EQ(ZelUserDefault::shared()->findInt("gold"), 3300);
        EXPECT_EQ(ZelUserDefault::shared()->findInt("DayRewardNum"), 10);
        EXPECT_EQ(ZelUserDefault::shared()->findInt("DayRewardTime"), kToday);
    }
}

TEST_F(Login, PaysNothingWithoutAServerDay) {
    // A negative count must come out as no marks.
    open(-1, [](Player& profile) { profile.DayRewardNum = -3; });
    game.wait(1);
    EXPECT_TRUE(seesText("Failed to connect"));
    EXPECT_EQ(player().gold, 3000);
    EXPECT_EQ(marks(), 0);
}

TEST_F(Login, TheBonusPageMarksThePaidTiersAndLeadsToTheShop) {
    // Without a server day the daily reward stays out of this test. The marks run one ahead of
    // additionGift: 2 gives 3.
    open(-1, [](Player& profile) { profile.additionGift = 2; });
    game.tap(kBonusTab);
    EXPECT_EQ(marks(), 3);
    game.tap("jl_gm_4.png");
    game.waitForScreen("MainStore");
    EXPECT_EQ(manager().storeTab, StoreTab::Coins);
}

TEST_F(Login, TheGiftBagSellsTheBoyAndSpentTabsGo) {
    open(-1);
    game.tap(kGiftBagTab);
    game.tap("jl_pop_1.jpg");
    game.tap("message_ok");
    EXPECT_EQ(saved().findInt("Ntb"), 1);
    game.tap(kGiftBagTab);
    EXPECT_FALSE(seesPicture("jl_pop_1.jpg"));

    // The bonus tab goes because additionGift is 5, the gift bag tab because the purchase above
    // belongs to the world and outlives the new game.
    open(-1, [](Player& profile) { profile.additionGift = 5; });
    EXPECT_EQ(findButton(kBonusTab), nullptr);
    EXPECT_EQ(findButton(kGiftBagTab), nullptr);
}

}  // namespace

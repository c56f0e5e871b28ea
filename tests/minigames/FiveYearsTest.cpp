/*
 * Lets a Flight play by touches until it has reached an ending and is back at BeginScene, counting
 * a visit at each change of screen name, then checks how often each game came up.
 */
#include "tests/support/GameTest.h"

using FiveYearsTest = GameTest;

TEST_F(FiveYearsTest, AllFourGamesArePlayedByTouchesUpToTheEnding) {
    Flight flight(game, {.plans = {{1, {parsePlan("41,43,45,5")}}}});
    std::map<std::string, int> visits;
    std::string screen;
    flight.flyUntil([&] {
        if (screen != screenName()) ++visits[screen = screenName()];
        return flight.ending != 0 && screen == "BeginScene";
    });

    EXPECT_EQ(visits["FlopGameLayer"], 5);
    EXPECT_EQ(visits["christmasGift"], 5);
    EXPECT_GE(visits["playMonsterScene"], 30);
    EXPECT_GE(visits["linklookLayer"], 30);
    EXPECT_EQ(saved().findInt("adventureGuide"), 1);
    EXPECT_EQ(saved().findInt("LinkGame"), 1);
}

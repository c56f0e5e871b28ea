/*
 * Checks the goals of the missions on their own, then the mission list of a running game. The
 * first test changes a player to just short of a mark and then up to it, asking isMissionMet both
 * times. The second claims met missions and follows the payment, the place given to the next
 * mission and what is left after loading again. Both work on the shared player(), so the first
 * starts a new profile for each row.
 */
#include "event/EventLayer.h"
#include "shop/gametask.h"
#include "tests/support/GameTest.h"

using namespace testing;

namespace {

using Missions = GameTest;

// The order is part of the result: met missions come first, then the others by tag. A gametask has
// to be in the scene, because the result of find is dereferenced at once.
std::vector<int> openTags() {
    std::vector<int> tags;
    for (const Mission& mission : find<gametask>()->missionArr) tags.push_back(mission.tag);
    return tags;
}

TEST_F(Missions, EachGoalIsMetAtItsMarkAndNotBefore) {
    using Change = std::function<void(int)>;
    const Change see = [](int event) { player().eventArray.addOnce(event); };
    const Change earn = [](int gold) { player().gold = gold; };
    const Change buy = [](int flag) { player().missionDict.set("buycloth", flag); };
    const Change own = [](int count) {
        // The list is replaced, and the wing must not count: own(9) makes ten entries and still
        // falls short of ten clothes.
        player().clothesArray.assign(count, "1");
        player().clothesArray.push_back("wing");
    };
    const auto raise = [](const char* key) {
        // The added 0.9 shows that values are not rounded up: 99.9 is still short of 100.
        return [key](int value) { player().DataDict.setDecimal(key, value + 0.9f); };
    };
    // A row holds the tag, the change, a value that falls short and one that is enough. Mission 2
    // has two rows for the two ends of its range, events 200 and 219.
    const std::tuple<int, Change, int, int> goals[] = {{1, see, 2, 1},
                                                       {2, see, 199, 200},
                                                       {2, see, 220, 219},
                                                       {3, see, 672, 671},
                                                       {4, buy, 0, 1},
                                                       {5, raise("iq"), 99, 100},
                                                       {7, see, 422, 421},
                                                       {8, see, 462, 461},
                                                       {6, raise("glamour"), 99, 100},
                                                       {9, see, 642, 641},
                                                       {10, see, 632, 631},
                                                       {12, raise("glamour"), 299, 300},
                                                       {11, own, 9, 10},
                                                       {13, see, 313, 314},
                                                       {14, raise("thoughtfulness"), 399, 400},
                                                       {16, see, 363, 364},
                                                       {15, earn, 9'999, 10'000},
                                                       {17, earn, 99'999, 100'000}};
    for (const auto& [tag, change, tooLittle, enough] : goals) {
        player().newGameFile();
        change(tooLittle);
        EXPECT_FALSE(isMissionMet(tag, player(), {"wing"})) << tag;
        change(enough);
        EXPECT_TRUE(isMissionMet(tag, player(), {"wing"})) << tag;
    }
    // A tag beyond the table is not met, even with the 100,000 gold left from the last row.
    EXPECT_FALSE(isMissionMet(18, player(), {}));
}

TEST_F(Missions, AClaimPaysOnceAndMakesRoomForTheNext) {
    // Event 421 meets mission 7 and event 671 meets mission 3.
    game.continueWith([](Player& profile) { profile.eventArray = {"421", "671"}; });
    game.tap("button_main_misson1.png");
    ASSERT_NE(Driver::frontEvent(), nullptr);
    EXPECT_EQ(Driver::frontEvent()->eventID, 4);
    game.skipEvents();
    EXPECT_THAT(openTags(), ElementsAre(3, 7, 1, 2, 4, 5, 6, 8, 9, 10));
    EXPECT_EQ(findButton("button_done_2.png"), nullptr);

    // Index 1 is the second button, that of mission 7, which pays 200.
    game.tap("button_done_1.png", 1);
    EXPECT_EQ(saved().findInt("gold"), 3200);
    EXPECT_THAT(saved().findVectorString("nomoveTask"), Optional(ElementsAre("7")));
    EXPECT_EQ(findButton("button_done_1.png"), nullptr);
    game.tap("button_gotit.png");
    // The list stays ten long: 7 leaves and 11 moves up.
    EXPECT_THAT(openTags(), ElementsAre(3, 1, 2, 4, 5, 6, 8, 9, 10, 11));
    EXPECT_EQ(Driver::frontEvent(), nullptr);

    game.tap("button_done_1.png");
    // Goes back without tapping the message away. The 3400 gold checked below shows that mission 3
    // was paid all the same.
    game.back();
    EXPECT_FALSE(seesPicture("task.png"));
    EXPECT_FALSE(seesPicture("bg_pop_1.png"));
    EXPECT_EQ(manager().screenId, ScreenId::Hub);

    game.continueWith([](Player& profile) { profile.taskArray = {"1"}; });
    game.waitForScreen("MainLayer");
    // taskArray takes mission 1 off the list, and 3 and 7 stay claimed after loading.
    EXPECT_THAT(openTags(), ElementsAre(2, 4, 5, 6, 8, 9, 10, 11, 12, 13));
    EXPECT_EQ(player().gold, 3400);
}

}  // namespace

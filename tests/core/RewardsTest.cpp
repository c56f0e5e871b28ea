/*
 * Checks how reward rows are rolled, applied to the player and shown as tiles, and how practice
 * and purchases pick a row or tier. The fixture plants a small reward table and a plist of
 * attribute names, then shows an empty scene on which the tiles land. Rolls and tiles depend on
 * the host's time, so the tests move it by hand.
 */
#include <set>

#include "CoreTest.h"

using namespace testing;

namespace {

class Rewards : public CoreTest {
protected:
    Rewards() {
        writeTable("reward", {"id;iq;tired;coins", "12;1|1000;1|1000;", "50;5;;-300", "51;2;3;-100",
                              "997;1;;", "998;1;;"});
        writeResource("ios_en/data/AttributeName.plist",
                      "<plist><dict><key>tired</key><string/><key>iq</key><string/><key>coins</key><string/>"
                      "</dict></plist>");
        host->show(make<Scene>());
    }

    /// Each tile on the scene as "icon atlas number".
    static std::vector<std::string> tiles() {
        std::vector<std::string> found;
        for (const auto& tile : director().scene()->children()) {
            const auto& number = dynamic_cast<const DigitLabel&>(*tile->children().at(1));
            found.push_back(fmt::format("{} {} {}", tile->children()[0]->pictureName(), number.pictureName(),
                                        number.text()));
        }
        return found;
    }
};

TEST_F(Rewards, RollsCoverTheirRangeAndNothingElse) {
    // The ends may come in either order, text that is no number counts as 0, and an end beyond int
    // stops at 2147483647. Three parts are no range and come back as they are. Sixty seconds give
    // each expected value a chance to turn up.
    const std::pair<const char*, std::set<std::string>> cases[] = {
        {"", {"0"}},
        {"7", {"7"}},
        {"5|5", {"5"}},
        {"3|1", {"1", "2", "3"}},
        {"-1|x", {"-1", "0"}},
        {"1|2|3", {"1|2|3"}},
        {"2147483646|99999999999", {"2147483646", "2147483647"}}};
    for (const auto& [text, expected] : cases) {
        std::set<std::string> rolled;
        for (int second = 0; second < 60; ++second) {
            host->clock.advance(1);
            rolled.insert(GameManager::minORmax(text));
        }
        EXPECT_EQ(rolled, expected) << text;
    }
}

TEST_F(Rewards, RollsRepeatWithinASecond) {
    const TextDict row = game().readFromReward(12);
    // Both cells hold 1|1000 and agree, since a roll follows from the second; the empty coins cell
    // reads as 0.
    EXPECT_EQ(row.text("iq"), row.text("tired"));
    EXPECT_EQ(row.text("coins"), "0");
    EXPECT_EQ(game().readFromReward("12"), row);
    host->clock.advance(1);
    EXPECT_NE(game().readFromReward(12), row);
}

TEST_F(Rewards, AnIdWithoutARewardNeverLeavesTheLastRoll) {
    // Row 998 has iq 1 in the table just as 997 does, yet counts as no reward, and 012 does not
    // match row 12.
    for (const char* id : {"0", "13", "012", "998", "1000"}) {
        EXPECT_EQ(game().readFromDataBase(997).integer("iq"), 1);
        game().readFromDataBase(id);
        EXPECT_FALSE(game().currentReward.contains("iq")) << id;
    }
}

TEST_F(Rewards, ChangingClothesAppliesAndShowsTheDifference) {
    player().DataDict.set("iq", 1);
    // Row 51 comes on and row 50 goes off: iq 1 + 2 - 5 stops at 0, coins get -100 + 300 = 200,
    // and gold is left alone. The iq tile still shows the full difference of 3.
    game().changePropertiesWithID(50, 51);
    EXPECT_EQ(player().DataDict.text("iq"), "0");
    EXPECT_EQ(player().attribute("tired"), 3);
    EXPECT_EQ(player().attribute("coins"), 200);
    EXPECT_EQ(player().gold, 3000);
    EXPECT_THAT(tiles(), ElementsAre("att2_1.png number_2.png 3", "att5_2.png number_2.png 3"));

    game().changePropertiesWithID(51, 0);
    EXPECT_EQ(player().attribute("tired"), 0);
}

TEST_F(Rewards, TilesStandInAColumnAndLeaveOneAfterAnother) {
    const TextDict changes{{"coins", "40"}, {"iq", "0"}, {"tired", "-3"}, {"man3", "1"}};
    // iq does not change and man3 is not in the plist, so neither gets a tile; tired stands first
    // as in the plist, not by key.
    EXPECT_THAT(GameManager::getAction(changes, *director().scene(), true), SizeIs(2));
    EXPECT_THAT(tiles(), ElementsAre("att2_2.png number_1.png 3", "att11_1.png number_1.png 40"));
    EXPECT_EQ(director().scene()->children()[1]->position(), Point(360, 424));
    host->run(1.45f);
    EXPECT_THAT(tiles(), SizeIs(1));
    host->run(0.1f);
    EXPECT_THAT(tiles(), IsEmpty());
}

TEST_F(Rewards, ActivitiesMoveUpTheirRowsWithPractice) {
    const int cases[][3] = {{1, 9, 1},    {1, 10, 2},   {29, 500, 32}, {33, 29, 33},
                            {33, 30, 34}, {45, 30, 45}, {902, 0, 45},  {5, -20, 5}};
    for (const auto& [activity, times, row] : cases) EXPECT_EQ(rewardRowOfActivity(activity, times), row);
}

TEST_F(Rewards, ThePurchaseBonusPaysEachTierOnce) {
    player().IAPPrice = "50";
    game().checkBugGift();
    EXPECT_EQ(player().additionGift, -1) << "the Java side has not switched the bonus on";

    host->java.answers["everyDayPopBoxOnOff"] = true;
    const struct {
        const char* spent;
        // A repeat within a tier pays 0, while junk leaves even the last payment as it was.
        int tier, paid, feathers;
    } steps[] = {{"0.50", -1, 0, 0},    {"0.990000", 0, 10, 10}, {"3.98", 1, 36, 46}, {"3.98", 1, 0, 46},
                 {"9.99", 3, 180, 226}, {"junk", 3, 180, 226},   {"1e9", 5, 490, 716}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.spent);
        player().IAPPrice = step.spent;
        game().checkBugGift();
        EXPECT_EQ(player().additionGift, step.tier);
        EXPECT_EQ(game().lastBonusFeathers, step.paid);
        EXPECT_EQ(player().FeathersDict.text(Feather::Gold), std::to_string(step.feathers));
    }
}

}  // namespace

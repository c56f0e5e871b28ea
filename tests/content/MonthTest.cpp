#include "core/Resources.h"
#include "month/Hints.h"
#include "month/WeekRules.h"
#include "tests/content/ContentTest.h"
#include "widgets/Labels.h"

namespace {

constexpr int kOrdinaryWeeks[] = {0, 1, 5, 9, 13, 17, 21, 25, 29, 33, 35, 37, 39, 45};

TEST_P(ContentTest, EveryActivityHasItsRowsEventsAndPicturesAtEveryLevel) {
    const auto eventIn = [](const char* list, int activity) {
        return propertyList(weekListPath(list))[std::to_string(activity)].toInt();
    };
    std::set<int> openings;
    std::set<int> closings;
    for (const int activity : kOrdinaryWeeks) {
        SCOPED_TRACE(activity);
        const SheetHolder sheets{"ios_en/textures/ExecuteLayer.plist",
                                 manager().AddBoy(fmt::format("textures/animation_{}.plist", activity))};
        EXPECT_TRUE(Picture::hasFile(weekBackgroundOf(activity)));
        for (int n = 1; n <= 4; ++n) EXPECT_TRUE(Picture::hasFrame(fmt::format("dh_{}_{}.png", activity, n)));
        openings.insert({eventIn(WeekList::First, activity), eventIn(WeekList::Daily, activity)});
        for (const int times : {0, 10, 20, 30}) {
            closings.insert(eventIn(closingListOf(activity, times), activity));
            if (activity == Activity::Idle) continue;
            const int row = rewardRowOfActivity(activity, times);
            const bool lesson = activity < Activity::Bakery;
            EXPECT_TRUE(Picture::hasFrame(fmt::format("class_{}s.png", lesson ? row : activity)));
            EXPECT_TRUE(hasReward(std::to_string(row)));
            EXPECT_EQ(manager().readFromReward(row).integer(kCoins) < 0, lesson)
                << "lessons, and only they, cost";
        }
    }
    EXPECT_FALSE(openings.contains(0) || closings.contains(0)) << "a list lacks an activity";
    // A closing event that also opens a week would play that week over and over.
    for (const TextDict& row : manager().workbookEvents) closings.insert(row.integer("num"));
    for (const int event : closings) EXPECT_FALSE(openings.contains(event)) << event;
}

TEST_P(ContentTest, TipsChatterAndHintsFitTheirPlaces) {
    const auto expectLines = [](const char* list, std::size_t least, float size, float width, int mostLines) {
        const std::vector<std::string> texts = propertyList(KaPoint::LP(list)).texts();
        EXPECT_GE(texts.size(), least) << list;
        for (const std::string& text : texts) {
            EXPECT_LE(boldLabel(text, size, Colour::white, {width, 0})->lineCount(), mostLines) << text;
        }
    };
    expectLines("data/tipstrings.plist", 9, 24, 620, 1);
    expectLines("data/talks.plist", 30, 18, 184, 4);

    Node& screen = *director().scene();
    for (const int activity : {29, 37, 39}) showUnlockHint(screen, "data/LockClasses.plist", activity);
    for (int tag = 1; tag <= 6; ++tag) showUnlockHint(screen, "data/LockFriends.plist", tag);
    for (const Label* hint : findAll<Label>()) EXPECT_GE(hint->fontSize(), 26) << hint->text();
}

}  // namespace

/*
 * Checks the weekly activities: which scene opens or closes a week, and whether its rows, pictures
 * and texts exist and fit. closeWeek stands at the centre. It sets the number of weeks done, asks
 * the manager's event table first and falls back on the closing lists. It also marks the scene as
 * seen, so the order of calls matters and tests empty eventArray when they need a fresh start.
 * milestonesOf picks the scenes from the table that must come at exactly ten, twenty or thirty
 * weeks.
 */
#include <map>

#include "commands/StartingSaves.h"
#include "core/Resources.h"
#include "month/Hints.h"
#include "month/WeekRules.h"
#include "tests/content/ContentTest.h"
#include "widgets/Labels.h"

namespace {

constexpr int kOrdinaryWeeks[] = {0, 1, 5, 9, 13, 17, 21, 25, 29, 33, 35, 37, 39, 45};
constexpr int kMilestoneCounts[] = {10, 20, 30};
// One week beyond the last milestone, so that a scene that slips from 30 to 31 is caught.
constexpr int kLastCount = 31;

int listedEvent(const char* list, int activity) {
    // An activity that the list lacks gives 0, which the tests treat as no event.
    return propertyList(weekListPath(list))[std::to_string(activity)].toInt();
}

/// The scene that closes a week of the activity after `count` weeks, chosen as the week's end chooses it, and
/// marked as seen.
int closeWeek(int activity, int count) {
    GameManager& manager = *GameManager::shareGameManager();
    // The count has to be stored before the manager is asked, because its choice depends on it.
    manager.player->classDictCount.set(activity, count);
    int event = manager.checkEventwithDYM(EventKind::Week, 0, activity);
    // 0 means that no row of the table is due, and the list for this count decides.
    if (event == 0) event = listedEvent(closingListOf(activity, count), activity);
    // A once-only scene is held back in later weeks only if it is recorded here.
    manager.player->eventArray.addOnce(event);
    return event;
}

/// A scene that marks so many weeks of one activity.
struct Milestone {
    int activity;
    int count;
};

/// The milestone scenes of the week table, by event: its once-only rows that ask for ten, twenty or thirty
/// weeks.
std::map<int, Milestone> milestonesOf(const Table& weekTable) {
    std::map<int, Milestone> milestones;
    for (const TextDict& row : weekTable) {
        const int count = row.integer("classnum");
        // Rows that may repeat, or that ask for another count, are ordinary events and are left
        // out.
        if (!row.text("only").empty() &&
            std::ranges::find(kMilestoneCounts, count) != std::end(kMilestoneCounts))
            milestones[row.integer("num")] = {row.integer("class"), count};
    }
    return milestones;
}

TEST_P(ContentTest, EveryActivityHasItsRowsEventsAndPicturesAtEveryLevel) {
    // Both sets gather the events of all the activities and are compared at the end, because a
    // scene that closes one activity's week must not open another's either.
    std::set<int> openings;
    std::set<int> closings;
    for (const int activity : kOrdinaryWeeks) {
        SCOPED_TRACE(activity);
        // The holder has to live until the end of the pass, as the frames looked up below come
        // from its sheets.
        const SheetHolder sheets{"ios_en/textures/ExecuteLayer.plist",
                                 manager().AddBoy(fmt::format("textures/animation_{}.plist", activity))};
        EXPECT_TRUE(Picture::hasFile(weekBackgroundOf(activity)));
        for (int n = 1; n <= 4; ++n) EXPECT_TRUE(Picture::hasFrame(fmt::format("dh_{}_{}.png", activity, n)));
        openings.insert({listedEvent(WeekList::First, activity), listedEvent(WeekList::Daily, activity)});
        // These are the counts at which an activity may reach a new level.
        for (const int times : {0, 10, 20, 30}) {
            closings.insert(listedEvent(closingListOf(activity, times), activity));
            // Idle weeks need a closing scene, but the checks of rewards and class pictures do not
            // apply to them.
            if (activity == Activity::Idle) continue;
            const int row = rewardRowOfActivity(activity, times);
            const bool lesson = activity < Activity::Bakery;
            // A lesson has a picture for each level, named by its reward row, while a job keeps
            // one picture throughout.
            EXPECT_TRUE(Picture::hasFrame(fmt::format("class_{}s.png", lesson ? row : activity)));
            EXPECT_TRUE(hasReward(std::to_string(row)));
            // The comparison works both ways: a lesson that costs nothing fails, and so does a job
            // that costs coins.
            EXPECT_EQ(manager().readFromReward(row).integer(kCoins) < 0, lesson)
                << "lessons, and only they, cost";
        }
    }
    EXPECT_FALSE(openings.contains(0) || closings.contains(0)) << "a list lacks an activity";
    // A closing event that also opens a week would play that week over and over.
    for (const TextDict& row : manager().workbookEvents) closings.insert(row.integer("num"));
    for (const int event : closings) EXPECT_FALSE(openings.contains(event)) << event;
}

TEST_P(ContentTest, EachMilestoneClosesTheWeekOfItsOwnCount) {
    const std::map<int, Milestone> milestones = milestonesOf(manager().workbookEvents);
    const auto expectAt = [&](int event, int activity, int count) {
        // Scenes that are not milestones may come at any count, so they pass unchecked.
        if (!milestones.contains(event)) return;
        EXPECT_EQ(milestones.at(event).activity, activity) << event;
        EXPECT_EQ(milestones.at(event).count, count) << event;
    };
    for (const int activity : kOrdinaryWeeks) {
        SCOPED_TRACE(activity);
        // The lists stand in for the table at the ten- and thirty-week marks.
        for (const int count : {10, 30})
            expectAt(listedEvent(closingListOf(activity, count), activity), activity, count);
        // Starting in each month in turn lets each count fall in each month, since events can
        // depend on both.
        for (int firstMonth = 1; firstMonth <= kMonthsPerYear; ++firstMonth) {
            player().eventArray = {};
            // The counts run upwards with one list of seen scenes, as in a real game, so an early
            // scene is already used up later on.
            for (int count = 0; count <= kLastCount; ++count) {
                // The result stays between 1 and 12: a first month of 12 gives 1 at count 0, and a
                // first month of 1 gives 12 at count 10.
                player().months = (firstMonth + count) % kMonthsPerYear + 1;
                expectAt(closeWeek(activity, count), activity, count);
            }
        }
    }
    // Nothing else that is due, such as an offer of work that was never made, holds a milestone back.
    for (const auto& [event, milestone] : milestones) {
        // With nothing seen yet, other once-only scenes may be due as well, and the milestone has
        // to win over them.
        player().eventArray = {};
        EXPECT_EQ(closeWeek(milestone.activity, milestone.count), event);
    }
}

using MidGameSave = GameTest;

TEST_F(MidGameSave, ClosesItsNextWeeksWithNoMilestoneOfAnotherCount) {
    for (int save = 0; save < 8; ++save) {
        startFrom(game, "mid-game");
        // The milestones are read after the start, from the tables of the game that has just
        // begun.
        const std::map<int, Milestone> milestones = milestonesOf(manager().workbookEvents);
        for (const int activity : kOrdinaryWeeks) {
            // The save's own count is used, so closing the week leaves the number of weeks done as
            // it was.
            const int count = player().timesDone(activity);
            const int event = closeWeek(activity, count);
            if (milestones.contains(event)) {
                EXPECT_EQ(milestones.at(event).count, count) << event;
            }
        }
    }
}

TEST_P(ContentTest, TipsChatterAndHintsFitTheirPlaces) {
    const auto expectLines = [](const char* list, std::size_t least, float size, float width, int mostLines) {
        const std::vector<std::string> texts = propertyList(KaPoint::LP(list)).texts();
        // A least number of texts is asked for, since an empty list would pass the loop below with
        // nothing measured.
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
    // All hints are on the scene by now and are measured together. A smaller size means that a
    // text was shrunk to fit.
    for (const Label* hint : findAll<Label>()) EXPECT_GE(hint->fontSize(), 26) << hint->text();
}

}  // namespace

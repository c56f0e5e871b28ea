/*
 * Works out which events the game can open for the current child and compares that set with the
 * scripts and pictures that exist. The set starts from fixed ids and runs of ids, takes in the
 * week lists and endings, and then grows through condition tables and follow-ups until nothing new
 * appears. The tests use it in both directions: what is opened must have a script, and what has a
 * script must be opened for a girl or a boy.
 */
#include "core/DaxUtils.h"
#include "core/Resources.h"
#include "month/WeekRules.h"
#include "story/Town.h"
#include "tests/content/ContentTest.h"
#include "tests/content/ScriptCheck.h"

using testing::IsEmpty;

namespace {

using Ids = std::set<int>;

/// What screens open by a fixed id: tutorials, the opening, illness, the outing, the games and the castle's
/// gate.
const Ids kFixedEvents = {1,
                          2,
                          3,
                          4,
                          5,
                          6,
                          9,
                          10,
                          12,
                          13,
                          24,
                          25,
                          26,
                          27,
                          28,
                          29,
                          33,
                          34,
                          35,
                          37,
                          38,
                          41,
                          42,
                          43,
                          46,
                          47,
                          48,
                          3400001,
                          kCastleGateEvent};
// With kTalks this gives the ids 201 to 220, the same range that startsWithChildOnStage names for
// the talks.
constexpr int kFirstTalk = 201;
constexpr int kTalks = 20;
/// What missions and the two locked jobs wait for.
const Ids kAwaitedEvents = {39, 40, 314, 364, 421, 461, 631, 641, 671};

// Adds first up to first + count - 1; a count of 0 adds nothing.
void addRun(Ids& ids, int first, int count) {
    for (int id = first; id < first + count; ++id) ids.insert(id);
}

/// Adds the events of a condition table whose "task" events are all among `ids`.
void addDynamicEvents(Ids& ids, const Table& table) {
    // Only the "task" column is weighed. Dates, attributes and other conditions are ignored, so
    // the result can hold more events than one playthrough could meet.
    for (const TextDict& row : table) {
        // An empty column becomes an empty list, for which all_of is true, so an event that waits
        // for no other is added at once.
        const TextList tasks = row.text("task").empty() ? TextList() : DaxUtils::split(row.text("task"), "|");
        if (std::ranges::all_of(tasks, [&](const std::string& task) { return ids.contains(toInt(task)); })) {
            ids.insert(row.integer("num"));
        }
    }
}

/// Every event that something opens for the child of the running game.
Ids openedEvents(GameManager& manager) {
    Ids ids = kFixedEvents;
    addRun(ids, kFirstTalk, kTalks);
    addRun(ids, firstEventOfAudience(1), kAudiences * kEventsPerPlace);
    for (const Place& place : kPlaces) {
        // A first event of 0 marks a place without a run of its own.
        if (place.firstEvent != 0) addRun(ids, place.firstEvent, kEventsPerPlace);
    }
    for (const char* list :
         {WeekList::First, WeekList::Daily, WeekList::End, WeekList::Promotion, WeekList::Mastery}) {
        for (const auto& [activity, event] : propertyList(weekListPath(list)).dictionary())
            ids.insert(event.toInt());
    }
    // Comes before the loop below, which reads the rows of endings from the manager.
    manager.readEndEvent();
    for (const TextDict& ending : manager.endingRows) ids.insert(ending.integer("endID"));
    // Repeats until a whole pass adds nothing, because an event found late can fulfil a row passed
    // over earlier. If A waits for B and B stands in a later table, the first pass adds B and the
    // second adds A. The set only grows and the tables are finite, so the loop ends.
    for (std::size_t before = 0; before != ids.size();) {
        before = ids.size();
        for (const Table* table :
             {&manager.workbookEvents, &manager.gooutEvents, &manager.celebrationEvents}) {
            addDynamicEvents(ids, *table);
        }
        for (const FollowUp& followUp : kFollowUps) {
            if (followUp.childSex == manager.player->childSex && ids.contains(followUp.event)) {
                // Both answers are added, as the player may choose either one.
                ids.insert({followUp.optionA, followUp.optionB});
            }
        }
    }
    return ids;
}

// Takes its first set by value, so the caller's set stays whole and the failure message lists just
// the ids left over.
Ids without(Ids ids, const Ids& others) {
    for (const int id : others) ids.erase(id);
    return ids;
}

TEST_P(ContentTest, EveryEventThatIsOpenedOrAwaitedCanBePlayed) {
    const Ids opened = openedEvents(manager());
    EXPECT_THAT(without(opened, scriptIds()), IsEmpty()) << "opened, but without a script";
    EXPECT_THAT(without(kAwaitedEvents, opened), IsEmpty()) << "awaited, but never opened";
    // With every opened event marked as seen, the job must be unlocked; otherwise it waits for
    // something that never comes.
    for (const int event : opened) player().eventArray.addOnce(event);
    EXPECT_FALSE(isLocked(Activity::NightLore, player()));
}

TEST_P(ContentTest, EveryFollowUpIsMetOnAnOutingAndHasItsPictures) {
    for (const FollowUp& followUp : kFollowUps) {
        if (followUp.childSex != player().childSex) continue;
        SCOPED_TRACE(followUp.event);
        const auto eventOf = [](const TextDict& row) { return row.integer("num"); };
        EXPECT_GT(std::ranges::count(manager().gooutEvents, followUp.event, eventOf), 0);
        EXPECT_TRUE(Picture::hasFile(followUp.background));
        // AddBoy gets the path before the file is looked up, so the picture checked is the one it
        // picks for the running child.
        for (const char option : {'a', 'b'}) {
            const std::string picture = fmt::format("map/choose_{}_{}.png", followUp.event, option);
            EXPECT_TRUE(Picture::hasFile(manager().AddBoy(KaPoint::LP(picture))));
        }
    }
}

TEST_P(ContentTest, EveryYearHasFourCelebrationsInFreeMonths) {
    // The player's own date is the loop variable, because checkEventwithDYM is given only the kind
    // of event. After the inner loop the month is one past the last, until the next year sets it
    // to 1 again.
    for (player().years = 1; player().years <= kLastYear; ++player().years) {
        int celebrations = 0;
        for (player().months = 1; player().months <= kMonthsPerYear; ++player().months) {
            const int event = manager().checkEventwithDYM(EventKind::Celebration);
            if (event == 0) continue;
            SCOPED_TRACE(event);
            ++celebrations;
            // Months 6 and 12 of each year and the very first month must stay free of
            // celebrations.
            EXPECT_FALSE(player().months == 6 || player().months == 12 ||
                         (player().years == 1 && player().months == 1));
            EXPECT_TRUE(player().eventArray.addOnce(event));
            // Once the event is marked as seen, asking again in the same month must give 0, so a
            // month holds one celebration at most.
            EXPECT_EQ(manager().checkEventwithDYM(EventKind::Celebration), 0) << "the month must go on";
        }
        EXPECT_GE(celebrations, 4) << "year " << player().years;
    }
}

using WholeStory = GameTest;

TEST_F(WholeStory, HasNoScriptThatNothingOpensAndNoAlbumPictureThatNothingShows) {
    Ids opened;
    Ids shown;
    for (const int sex : {kFemale, kMale}) {
        beginGame([sex](Player& profile) { profile.childSex = sex; });
        for (const int event : openedEvents(manager())) {
            opened.insert(event);
            // Only the pictures are used here, so the child may be placed on the stage for every
            // event. Problems are the concern of the test that plays every script.
            shown.merge(ScriptCheck(event, true).pictures);
        }
    }
    EXPECT_THAT(without(ContentTest::scriptIds(), opened), IsEmpty());
    // Both albums are held against the pictures gathered from both sexes, so one that only a boy's
    // script shows still counts.
    for (const char* album : {"data/photoEventArray.plist", "data/photoEndArray.plist"}) {
        for (const Value& picture : propertyList(album).array()) {
            EXPECT_TRUE(shown.contains(picture.toInt())) << picture.text();
            EXPECT_TRUE(Picture::hasFile(fmt::format("CG/cg_{}s.png", picture.text()))) << picture.text();
        }
    }
}

}  // namespace

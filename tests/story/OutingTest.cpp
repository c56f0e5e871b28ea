/*
 * Plays the monthly outing in the running game, from the map through the places and their events
 * to the rest of the month. A test first swaps the tables it needs, then calls `setOut` to begin a
 * game with an outing planned and the map in front. From there `playEvent` takes the event in
 * front to its end, and `visit` joins a tap on a place, its event and the return to the map. The
 * outcome is read from event ids and from the manager and player that the game itself uses.
 */
#include "event/EventLayer.h"
#include "story/MapLayer.h"
#include "story/Town.h"
#include "tests/support/GameTest.h"

using testing::AllOf;
using testing::Ge;
using testing::Le;

namespace {

class Outing : public GameTest {
protected:
    /// Leaves only these rows of "num;bg" in the outing table of both children.
    void useOutingEvents(std::vector<std::string> rows = {}) {
        // The two heading rows go in even when no rows are given, which leaves a table without
        // events.
        rows.insert(rows.begin(), {"Outings", "num;bg"});
        // Each replaced table restarts the game, so this has to come before `setOut`.
        useTable("ios_en/csv/goout.csv", rows);
        useTable("ios_en/csv/goout_boy.csv", rows);
    }

    void setOut(const Driver::ProfileEdit& edit = {}) {
        beginGame(edit);
        // The outing is followed by rests, so the month can go on without another choice.
        manager().monthPlan = {
            {0, Activity::Outing}, {1, Activity::Rest}, {2, Activity::Rest}, {3, Activity::Rest}};
        show(MapLayer::scene());
    }

    /// Taps through the event in front, and returns its id; 0 if there is none.
    int playEvent() {
        // The weak reference turns empty once the game drops the event, which is how its end is
        // noticed. The id is read first, as it is gone by then.
        const Weak<EventLayer> event = Driver::frontEvent();
        const int id = event ? event->eventID : 0;
        const auto answerUntilOver = [&] {
            // An answer may end the event, so the line below looks at the reference again.
            if (event) game.answerEvent();
            return !event;
        };
        game.waitUntil(answerUntilOver, "the end of the event");
        return id;
    }

    void enter(int button) {
        game.tap(fmt::format("map_place_{}.png", button));
        game.waitForScreen("PlaceLayer");
    }

    int visit(int button) {
        // Fits only an event that leads straight back to the map. Where a follow-up is offered,
        // call `enter` and `playEvent` by themselves.
        enter(button);
        const int event = playEvent();
        game.waitForScreen("MapLayer");
        return event;
    }

    void dragEast() {
        // The finger moves 600 points to the left, which pulls the eastern side into view.
        game.drag({620, 60}, {20, 60});
        game.wait(2);
    }
};

TEST_F(Outing, VisitsThreePlacesAndTheMonthGoesOn) {
    useOutingEvents({"641;5"});
    setOut();
    // The event counts as seen as soon as it is in front, before it is played.
    EXPECT_TRUE(player().hasSeen(9));
    EXPECT_EQ(playEvent(), 9);

    // The table has no row for this place, so one of five events comes up, and which one is left
    // open.
    EXPECT_THAT(visit(3), AllOf(Ge(3001), Le(3005)));
    EXPECT_EQ(visit(5), 641);
    EXPECT_TRUE(player().hasSeen(641));
    EXPECT_THAT(visit(8), AllOf(Ge(1901), Le(1905)));

    // The third place does not end the week yet; event 10 has to be played first.
    EXPECT_EQ(player().weeks, 1);
    EXPECT_EQ(playEvent(), 10);
    EXPECT_EQ(player().weeks, 2);
    game.waitForScreen("ExecuteLayer");
}

TEST_F(Outing, GoingHomeAtOnceStillTakesTheWeek) {
    // With event 9 already seen, the map opens with event 12 instead.
    setOut([](Player& player) { player.eventArray.addOnce(9); });
    EXPECT_EQ(playEvent(), 12);
    game.tap("map_place_1.png");
    EXPECT_EQ(playEvent(), 13);
    EXPECT_EQ(player().weeks, 2);
    game.waitForScreen("ExecuteLayer");
}

TEST_F(Outing, TheEastOpensAfterAFirstEnding) {
    useOutingEvents();
    const auto seesHint = [] {
        return seesPicture("btn_goright1.png") || seesPicture("btn_goright2.png") ||
               seesPicture("btn_goright3.png");
    };
    setOut();
    playEvent();
    EXPECT_FALSE(seesHint());
    dragEast();
    // The drag changes nothing: the same eight buttons are in reach, and place 9 is not there.
    EXPECT_EQ(reachableButtons().size(), 8u);
    EXPECT_FALSE(findButton("map_place_9.png"));

    setOut([](Player& player) { player.twiceGame = 1; });
    playEvent();
    EXPECT_TRUE(seesHint());
    dragEast();
    EXPECT_FALSE(seesHint());
    EXPECT_THAT(visit(9), AllOf(Ge(1906), Le(1910)));
}

TEST_F(Outing, ADragThatStartsOnAPlaceOnlyScrollsTheMap) {
    useOutingEvents();
    setOut([](Player& player) { player.twiceGame = 1; });
    playEvent();
    // Looks the button up anew at each call, since a drag moves it along with the map.
    const auto place = [this] { return touchPoint(game.waitForButton("map_place_4.png")); };
    Point start = place();
    game.press(start);
    // The finger goes 110 points away and comes back to within 6 of its start. The touch must
    // remain a drag although it ends close to where it began.
    game.move(start + Point(-110, 0));
    game.move(start + Point(-6, 0));
    game.release();
    start = place();
    game.drag(start, {start.x - 300, start.y});
    game.wait(2);
    EXPECT_EQ(screenName(), "MapLayer");
    EXPECT_EQ(manager().outingCount, 0);
    enter(4);
    EXPECT_EQ(manager().outingCount, 1) << "a tap still opens the place";
}

// The map scrolls only across, so only a move across makes a drag of a touch that starts on a place.
TEST_F(Outing, APlaceOpensForAWobbleUpAndDownButNotForAMoveAcross) {
    useOutingEvents();
    setOut([](Player& player) { player.twiceGame = 1; });
    playEvent();
    constexpr float kDrag = 7;  // Points, at the test window's density.
    constexpr float kNear = 0.1f;
    const struct {
        const char* gesture;
        std::vector<Point> path;  // From the start; the finger lifts at the last point.
        int outings;              // Places opened so far.
    } cases[] = {
        {"a move across just past a drag", {{kDrag + kNear, 0}}, 0},
        {"a wobble up and down, lifted short of a drag across",
         {{0, 2 * kDrag}, {0, -2 * kDrag}, {kDrag - kNear, 0}},
         1},
    };
    // Both cases run in one game, so the count carries over. A move of 7.1 points across opens
    // nothing and leaves it at 0; 14 up, 14 down and then 6.9 across still is a tap and makes it
    // 1. The case that opens a place has to be last, as it leaves the map.
    for (const auto& [gesture, path, outings] : cases) {
        const Point start = touchPoint(game.waitForButton("map_place_4.png"));
        game.press(start);
        for (const Point way : path) game.move(start + way);
        game.release();
        EXPECT_EQ(manager().outingCount, outings) << gesture;
    }
}

TEST_F(Outing, FameOpensTheCastleOneAudienceAtATime) {
    // The values lie on both sides of the bounds: 99 gives one audience and 100 two, 299 gives
    // three and 300 four. Fame below zero still gives one.
    for (const auto& [fame, audiences] :
         {std::pair(-150, 1), {99, 1}, {100, 2}, {299, 3}, {300, 4}, {999, 4}}) {
        SCOPED_TRACE(fame);
        setOut();
        playEvent();
        // Set while the map is already open, so the castle has to look at the fame when it is
        // entered.
        player().DataDict.setDecimal("popular", fame);
        enter(kCastle);
        EXPECT_EQ(playEvent(), 2000);
        game.wait(1);
        EXPECT_EQ(std::ssize(reachableButtons()), audiences);
        game.tap(fmt::format("wc_{}1.png", audiences));
        // Each audience has five events of its own: the first 2001 to 2005, the fourth 2016 to
        // 2020.
        EXPECT_THAT(playEvent(), AllOf(Ge(1996 + 5 * audiences), Le(2000 + 5 * audiences)));
        game.waitForScreen("MapLayer");
    }
}

TEST_F(Outing, AFollowUpOffersTwoOptionsAndPlaysTheChosenOne) {
    useOutingEvents({"1206;5"});
    for (const int event : {1206, 1208}) {
        // One line of speech and an end keep both events short, whatever the real scripts hold.
        useTable(fmt::format("ios_en/csv/{}.csv", event), {";say;;;aside;Well?", ";fin;"});
        useTable(fmt::format("ios_en/csv/{}_boy.csv", event), {";say;;;aside;Well?", ";fin;"});
    }
    setOut([](Player& player) { player.childSex = kMale; });
    playEvent();
    enter(5);
    playEvent();
    // The second option leads to event 1208, and choosing it takes the first one off the screen.
    game.tap("choose_1206_b_boy.png");
    EXPECT_FALSE(seesPicture("choose_1206_a_boy.png"));
    EXPECT_EQ(playEvent(), 1208);
    game.waitForScreen("MapLayer");

    setOut();
    playEvent();
    EXPECT_EQ(visit(5), 1206) << "a daughter goes straight back to the map";
}

TEST_F(Outing, AFollowUpDependsOnTheChildAndThePack) {
    // No game is begun here, since the lookup needs no more than the player's fields. The same
    // event leads a daughter to 2301 and a son to 1301.
    EXPECT_EQ(findFollowUp(636, player())->optionA, 2301);
    player().childSex = kMale;
    EXPECT_EQ(findFollowUp(636, player())->optionA, 1301);
    EXPECT_FALSE(findFollowUp(1606, player()));
    player().aizeer = 1;
    EXPECT_TRUE(findFollowUp(1606, player()));
    // The pack does not give every event a follow-up.
    EXPECT_FALSE(findFollowUp(2605, player()));
}

}  // namespace

/*
 * Plays the hub screen through the `GameTest` driver and checks what the player sees against what
 * the save file holds. A test as a rule writes an edited profile, continues it, lets the arrival's
 * scene or window come on, and then taps, waits or restarts. The free helpers at the top look for
 * pictures, reachable buttons and overlaps. `SceneTrace` and `OutsideTrace` reduce the file and
 * the running player to the same shape, so that one comparison tells whether something was saved.
 * Much of the checking rests on order: the file is read before a scene, while it plays, after it
 * was cut short and after its end.
 */
#include <fmt/ranges.h>

#include <filesystem>

#include "avatar/PlayerSprite.h"
#include "avatar/WardrobeLists.h"
#include "engine/sdl/BitmapFile.h"
#include "event/EventLayer.h"
#include "tests/support/GameTest.h"
#include "widgets/PopUp.h"

namespace {

constexpr const char* kBubbles[] = {"bg_bubble2.png", "bg_bubble3.png"};
// The first two stand on the settings panel and the other five are the wardrobe's shelves, so one
// list serves whichever of the two panels is open.
constexpr const char* kPanelButtons[] = {
    "button_main_menu1.png", "button_main_sound1.png", "button_main_251.png", "button_main_241.png",
    "button_main_231.png",   "button_main_261.png",    "button_main_271.png"};

// Joins the finds for both pictures, so a caller need not know which of them the bubble wears. The
// result is empty while no bubble is out.
std::vector<Node*> openBubbles() {
    std::vector<Node*> open;
    for (const char* bubble : kBubbles) std::ranges::copy(findPictures(bubble), std::back_inserter(open));
    return open;
}

/// The buttons that a tap would reach, but for the bubble's own.
std::vector<MenuItem*> buttonsBesideTheBubble() {
    std::vector<MenuItem*> buttons = reachableButtons();
    // The bubble is itself a button. Left in, it would make the lists taken before and after it is
    // popped differ, even if nothing else on the screen had changed.
    std::erase_if(buttons, [](const MenuItem* item) {
        return std::ranges::any_of(kBubbles, [&](const char* bubble) { return showsPicture(*item, bubble); });
    });
    return buttons;
}

// Names rather than pointers, so that two moments can be compared by value. The order of the
// buttons counts in that comparison too.
std::vector<std::string> reachablePictures() {
    std::vector<std::string> pictures;
    for (const MenuItem* item : buttonsBesideTheBubble()) pictures.push_back(item->pictureName());
    return pictures;
}

/// Succeeds when what `node` paints keeps off the place of the child's face, from the brows to the chin.
testing::AssertionResult keepsOffTheFace(const Node& node) {
    // Needs a `PlayerSprite` on the screen. The first piece with "emote_" in its picture's name
    // stands for the face and settles the result; the pieces after it are not looked at.
    for (const auto& piece : find<PlayerSprite>()->children()) {
        if (piece->pictureName().find("emote_") == std::string::npos) continue;
        const Rect face = piece->worldBox();
        // The box takes in what the node's children paint as well, so a label that sticks out of
        // its button counts against the button.
        const Rect painted = paintedTreeBox(node);
        if (!painted.intersects(face)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << node.pictureName() << " reaches " << painted.top()
                                           << ", over the face, which ends at " << face.y;
    }
    return testing::AssertionFailure() << "the child shows no face";
}

/// Succeeds when the picture of `button` is plain under `label`: every column of it there is the same as the
/// one under the label's right end, so no words or drawing of the picture lie beneath.
testing::AssertionResult plainUnder(const Node& label, const Node& button) {
    // The button's picture is drawn by a child of the same picture name. That child is needed for
    // its own size and coordinates, from which places under the label are turned into pixels of
    // the image file.
    const Sprite* face = nullptr;
    for (const auto& part : button.children()) {
        if (part->pictureName() == button.pictureName()) face = dynamic_cast<const Sprite*>(part.get());
    }
    if (!face || !face->picture().image) return testing::AssertionFailure() << "the button shows no picture";
    const Picture& picture = face->picture();
    const Bitmap bitmap = loadBitmap(picture.image->path).value_or(Bitmap());
    const Rect box = paintedBox(label);
    // The corners go from the world into the picture's own coordinates, so the button's place and
    // scale on the screen drop out of the pixel sums below.
    const Point low = face->toLocal({box.x, box.y});
    const Point high = face->toLocal({box.right(), box.top()});
    // Scales a place on the sprite to a column of its area in the image. With an area that starts
    // at 100 and is 200 wide, on a sprite 100 wide, x = 25 gives 100 + 25 * 200 / 100 = 150.
    const auto pixelX = [&](float x) {
        return static_cast<int>(picture.area.x + x * picture.area.width / face->width());
    };
    // The same for rows, but turned over: y grows upwards on the sprite and downwards in the
    // image. On a sprite and an area both 50 high, with the area starting at 0, y = 10 gives row
    // 40.
    const auto pixelY = [&](float y) {
        return static_cast<int>(picture.area.y + (face->height() - y) * picture.area.height / face->height());
    };
    // The last column beneath the label is the pattern for the others. A label one pixel wide
    // leaves no column to compare, and the result is then success.
    const int right = pixelX(high.x) - 1;
    for (int x = pixelX(low.x); x < right; ++x) {
        // The label's upper edge comes first because `pixelY` turns the direction over: the higher
        // y gives the smaller row. With the two swapped the loop would not run and the check would
        // pass unseen.
        for (int y = pixelY(high.y); y < pixelY(low.y); ++y) {
            const Colour here = bitmap.at(x, y);
            // The pattern is taken afresh from the same row, so a background that shades from top
            // to bottom still counts as plain; a change from left to right does not.
            const Colour plain = bitmap.at(right, y);
            // Allows a small difference in a channel: 100 against 108 is the same colour, 100
            // against 109 is not. Alpha is held to the same limit as the colours.
            const auto near = [](int a, int b) { return std::abs(a - b) <= 8; };
            if (!near(here.r, plain.r) || !near(here.g, plain.g) || !near(here.b, plain.b) ||
                !near(here.a, plain.a))
                return testing::AssertionFailure()
                       << "\"" << label.pictureName() << "\" lies over a drawing at column "
                       << x - picture.area.x << " of " << button.pictureName();
        }
    }
    return testing::AssertionSuccess();
}

class Hub : public GameTest {
protected:
    // The half second gives what the arrival opens the time to come on, so a test may ask for the
    // front event right after this returns.
    void arrive(const Driver::ProfileEdit& edit = {}) {
        game.continueWith(edit);
        game.wait(0.5f);
    }

    // Fixes Energy at 30.0, against which the tests choose their tiredness: 57.9 brings the
    // illness, 25 the weariness and 30 neither. The edit keeps the pointer and not the characters,
    // so `tiredness` must outlive it, as a string literal does.
    static Driver::ProfileEdit tired(const char* tiredness, int gold = 3000) {
        return [=](Player& profile) {
            profile.DataDict.set(Attribute::Energy, "30.0");
            profile.DataDict.set(Attribute::Tired, tiredness);
            profile.gold = gold;
        };
    }

    /// The event in front, or else the screen.
    static std::string whatHappens() {
        // Puts both outcomes into one string, so a table can expect "29" or "FlopGameLayer" alike.
        // An event hides the name of the screen behind it, so "MainLayer" means the hub with no
        // event in front.
        return Driver::frontEvent() ? std::to_string(Driver::frontEvent()->eventID) : screenName();
    }
};

TEST_F(Hub, ArrivalDoesTheFirstThingThatIsDue) {
    // With this table in place the festival has one row, event 201, which the first case expects
    // in month 3.
    useTable("ios_en/csv/celebration.csv", {"One festival", "num;date;only", "201;n|3|n;1"});
    struct Case {
        int month, age, tiredness;
        const char* happens;
    };
    // The cases pin the order and the edges. Age 14 with tiredness 60 would bring 29, as in month
    // 4, yet the festival and the parcels go before it. The yearly game of month 6 goes before the
    // illness. The illness comes at 51 but not at 50, and the weariness at 41 but not at 40.
    const Case cases[] = {{3, 14, 60, "201"},       {12, 14, 60, "christmasGift"}, {4, 14, 60, "29"},
                          {4, 13, 51, "25"},        {4, 13, 50, "MainLayer"},      {4, 13, 41, "24"},
                          {4, 13, 40, "MainLayer"}, {6, 13, 60, "FlopGameLayer"}};
    for (const Case& arrival : cases) {
        arrive([&](Player& profile) {
            profile.months = arrival.month;
            profile.age = arrival.age;
            profile.DataDict.set(Attribute::Tired, arrival.tiredness);
        });
        EXPECT_EQ(whatHappens(), arrival.happens) << arrival.month << " " << arrival.tiredness;
    }
}

// Runs each arrival three times from the file: as first written, after a restart in the middle,
// and after its end. The first two must bring the same thing, the last must bring a quiet hub.
TEST_F(Hub, AOnceOnlyArrivalOrYearlyGameCutShortComesAgainAndReachesTheFileWithWhatItGrants) {
    // Builds a check that the named list holds each mark exactly once, so a mark written twice
    // fails as surely as a missing one. It copies its arguments because the returned check
    // outlives this call.
    const auto holds = [](const char* list, std::vector<std::string> marks) {
        return [=](const ZelUserDefault& file) {
            return std::ranges::all_of(marks, [&](const std::string& mark) {
                return std::ranges::count(file.findVectorString(list).value(), mark) == 1;
            });
        };
    };
    // Turns the player's dictionary into the map type that the file gives back, so the two can be
    // compared whole.
    const auto asSaved = [](const TextDict& dict) {
        return std::map<std::string, std::string>(dict.begin(), dict.end());
    };
    const struct {
        const char* happens;
        Driver::ProfileEdit arrival;
        std::function<bool(const ZelUserDefault&)> marked;
    } cases[] = {
        {"29", [](Player& profile) { profile.age = 14; }, holds("eventArray", {"29", "99937"})},
        {"FlopGameLayer", [](Player& profile) { profile.months = 6; },
         [](const ZelUserDefault& file) { return file.findInt("isPlayFlopGame").value() == 1; }},
        {"christmasGift", [](Player& profile) { profile.months = 12; }, holds("dayEventArray", {"12"})},
    };
    // Goes on from what the game itself has saved. `arrive` would not do here, as it starts from a
    // freshly edited profile and would hide whatever the scene had written.
    const auto continueSaved = [this] {
        game.restart();
        game.tap("button_continue.png");
        game.wait(0.5f);
    };
    for (const auto& [happens, arrival, marked] : cases) {
        SCOPED_TRACE(happens);
        arrive(arrival);
        EXPECT_EQ(whatHappens(), happens);
        continueSaved();
        EXPECT_EQ(whatHappens(), happens);
        // Read while the scene is on for the second time: beginning it, even twice, must not mark
        // it as done.
        EXPECT_FALSE(marked(saved()));

        Flight flight(game);
        // Plays whatever is on until the hub is at rest, which is the moment by which marks and
        // grants must be in the file together.
        flight.flyUntil([&] { return flight.isHubAtRest(); });
        const ZelUserDefault file = saved();
        EXPECT_TRUE(marked(file));
        // What the scene gave may be coins, energy, pieces or feathers, so the four are compared
        // with the running game and no amounts are fixed here.
        EXPECT_EQ(file.findInt("gold").value(), player().gold);
        EXPECT_EQ(file.findMapSS("DataDict").value()[Attribute::Energy],
                  player().DataDict.text(Attribute::Energy));
        EXPECT_EQ(file.findMapSS("PieceDict").value(), asSaved(player().PieceDict));
        EXPECT_EQ(file.findMapSS("FeathersDict").value(), asSaved(player().FeathersDict));
        continueSaved();
        EXPECT_EQ(whatHappens(), "MainLayer");
    }
}

/// What a scene may change in the file: the coins, the attributes, the marks and the month's talk.
struct SceneTrace {
    int gold = 0;
    std::map<std::string, std::string> attributes, talk;
    std::vector<std::string> marks;

    // The two `of` functions fill the fields in the same order from the file and from the running
    // player. A new field has to be added to both, or equal states would compare as different.
    static SceneTrace of(const ZelUserDefault& file) {
        return {file.findInt("gold").value(), file.findMapSS("DataDict").value(),
                file.findMapSS("otherDict").value(), file.findVectorString("eventArray").value()};
    }
    static SceneTrace of(const Player& game) {
        return {game.gold,
                {game.DataDict.begin(), game.DataDict.end()},
                {game.otherDict.begin(), game.otherDict.end()},
                game.eventArray};
    }
    // Returns a changed copy and leaves the original as it was. A negative amount takes coins
    // away, which `hasGranted` below uses.
    SceneTrace plusCoins(int coins) const {
        SceneTrace more = *this;
        more.gold += coins;
        return more;
    }
    bool operator==(const SceneTrace&) const = default;
    // GoogleTest finds this by the argument's type and prints the fields when a comparison fails,
    // instead of raw bytes.
    friend void PrintTo(const SceneTrace& trace, std::ostream* out) {
        *out << fmt::format("gold {}, attributes {}, talk {}, marks {}", trace.gold, trace.attributes,
                            trace.talk, trace.marks);
    }
};

// Adds coins from outside at each step of a scene, which makes the game save in the middle of it.
// Those saves must show the state before the scene plus these coins, and nothing of the scene
// itself until it ends.
TEST_F(Hub, AScenesMarksAndGrantsReachTheFileTogetherAtItsEnd) {
    struct Case {
        const char* name;
        Driver::ProfileEdit arrival;
        std::function<void()> bringOn;  ///< What the player does to open the scene, if the arrival does not.
        int first, last;                ///< The scenes that may come.
        bool grants = true;             ///< Else it only marks itself as seen.
        bool once = true;               ///< Else it comes on every arrival while the child is as before.
    };
    // A missing button is no failure here. Once a scene is over its button may be gone, and
    // `comesOn` must then answer false for the last check to hold.
    const auto tap = [this](const char* button) {
        return [=, this] {
            if (game.tryTap(button)) game.wait(0.5f);
        };
    };
    const Case cases[] = {
        {"feast day", [](Player& profile) { profile.months = 2; }, {}, 511, 511},
        {"year's end", [](Player& profile) { profile.years = 2; }, {}, 521, 521},
        {"fourteenth birthday", [](Player& profile) { profile.age = 14; }, {}, 29, 29},
        {"weariness", tired("25"), {}, 24, 24, false, false},
        {"the doctor's answer", tired("57.9"),
         [=, this] {
             // The illness itself has to be played out first, since the doctor's buttons are
             // answered only after it.
             game.skipEvents();
             tap("button_hospa.png")();
         },
         26, 26},
        {"talk", [](Player& profile) { profile.months = 5; }, tap("button_main_talk1.png"), 201, 210},
        {"status tutorial", [](Player& profile) { std::erase(profile.eventArray, "1"); },
         tap("button_main_stat1.png"), 1, 1, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Opens the scene by the case's own means and then looks at the front event. It takes a
        // range because the talk may be one of several, 201 to 210.
        const auto comesOn = [&] {
            if (test.bringOn) test.bringOn();
            const EventLayer* scene = Driver::frontEvent();
            return scene && scene->eventID >= test.first && scene->eventID <= test.last;
        };
        const auto continueSaved = [this] {
            game.restart();
            game.tap("button_continue.png");
            game.waitForScreen("MainLayer");
            game.wait(0.5f);
        };
        arrive(test.arrival);
        ASSERT_TRUE(comesOn());
        // Taken from the file when the scene has already come on, so it also proves nothing by
        // itself; the later comparisons measure against it.
        const SceneTrace before = SceneTrace::of(saved());

        // Until its end, each save writes the game as it was before the scene, with what comes from outside;
        // the window is closed once the scene has granted something, or at once if it grants nothing.
        int redeemed = 0;
        // Takes the outside coins off and evens out the marks, so that what differs is the scene's
        // own gift. From 3000 with two coins redeemed, 3002 counts as 3000 and no grant; had the
        // scene paid 50, 3052 would count as 3050.
        const auto hasGranted = [&] {
            SceneTrace game = SceneTrace::of(player()).plusCoins(-redeemed);
            game.marks = before.marks;
            return game != before || (!test.grants && redeemed > 0);
        };
        // The coin comes before the answer, so the file is checked at the scene's opening too and
        // after each answer. The loop stops short of the end if it can, for the restart must fall
        // after the grant and before the scene is over.
        while (true) {
            game.redeem(1);
            ++redeemed;
            EXPECT_EQ(SceneTrace::of(saved()), before.plusCoins(redeemed));
            if (!Driver::frontEvent() || hasGranted()) break;
            game.answerEvent();
        }
        continueSaved();
        // The outside coins have lived through the restart, while the scene's grant has gone with
        // the run that was cut short.
        EXPECT_EQ(SceneTrace::of(saved()), before.plusCoins(redeemed));
        ASSERT_TRUE(comesOn()) << "a scene cut short comes again";

        game.skipEvents();
        EXPECT_EQ(SceneTrace::of(saved()), SceneTrace::of(player()));
        // Guards the line above: file and player would also agree if the scene had done nothing at
        // all. A scene without grants still differs by its mark.
        EXPECT_NE(SceneTrace::of(saved()), before.plusCoins(redeemed));
        continueSaved();
        if (test.once) {
            EXPECT_FALSE(comesOn()) << "once ended, a scene is kept with what it granted";
        }
    }
}

// Leaves by the back key where the test before restarts the game, so here the running player, and
// not just the file, has to return to the scene's start.
TEST_F(Hub, ASceneLeftForTheTitleComesAgainWithNothingGrantedAndGrantsOnceAtItsEnd) {
    const struct {
        const char* name;
        int month;
        const char* opener;  ///< What the player taps to open the scene, if the arrival does not.
        int answer;          ///< The one that grants: the talk's attributes, or the Duck Derby's coins.
    } cases[] = {{"talk", 5, "button_main_talk1.png", 0}, {"Duck Derby", 8, nullptr, 1}};
    for (const auto& [name, month, opener, answer] : cases) {
        SCOPED_TRACE(name);
        const auto bringOn = [&, opener = opener] {
            if (opener) game.tap(opener);
            game.wait(0.5f);
            return Driver::frontEvent() != nullptr;
        };
        arrive([month = month](Player& profile) { profile.months = month; });
        const SceneTrace before = SceneTrace::of(saved());  // An arrival's scene has begun already.
        ASSERT_TRUE(bringOn());
        // Looks at coins and attributes alone. The marks and the talk's own entries are no grant,
        // and counting them could end the loop below too soon.
        const auto hasGranted = [&] {
            const SceneTrace now = SceneTrace::of(player());
            return now.gold != before.gold || now.attributes != before.attributes;
        };
        while (Driver::frontEvent() && !hasGranted()) game.answerEvent(answer);
        // The scene must still be on after its grant, or leaving would no longer cut it short.
        ASSERT_TRUE(Driver::frontEvent());
        // What the run about to be dropped has paid. If that were 50 on top of 3000, the replay
        // has to end at 3050; 3100 would mean the first payment had stayed.
        const int coins = player().gold - before.gold;
        game.back();
        game.waitForScreen("BeginScene");
        // The coins outlive a game, so they go back to the scene's start with the rest of it.
        EXPECT_EQ(SceneTrace::of(player()), before);
        EXPECT_EQ(SceneTrace::of(saved()), before);
        game.tap("button_continue.png");
        game.waitForScreen("MainLayer");
        ASSERT_TRUE(bringOn()) << "a scene cut short comes again";
        // Gives the same answer as before, so the replay grants the same and the sums can be
        // compared.
        game.skipEvents(answer);
        EXPECT_EQ(SceneTrace::of(saved()), SceneTrace::of(player()));
        EXPECT_EQ(player().gold, before.gold + coins) << "granted once";
    }
}

/// What comes from outside and outlives a game: the coins, the pictures shared and the last reward day.
struct OutsideTrace {
    int gold = 0;
    std::vector<std::string> shared;
    std::int64_t rewardDay = 0;

    static OutsideTrace of(const ZelUserDefault& file) {
        return {file.findInt("gold").value(), file.findVectorString("weixinArray").value(),
                file.findInt64("DayRewardTime").value()};
    }
    static OutsideTrace of(const Player& profile) {
        return {profile.gold, profile.weixinArray, profile.DayRewardTime};
    }
    bool operator==(const OutsideTrace&) const = default;
    friend void PrintTo(const OutsideTrace& trace, std::ostream* out) {
        *out << fmt::format("gold {}, shared {}, reward day {}", trace.gold, trace.shared, trace.rewardDay);
    }
};

// Runs each of the three cases with both endings. The expected trace is built by hand from the
// file before the game is continued, and must then hold in the file at once and in player and file
// after the ending.
TEST_F(Hub, WhatComesFromOutsideWhileASceneKeepsItsStartIsSavedAtOnceAndKeptWhateverItsEnd) {
    // In this month the arrival opens a scene by itself, so `comes` has nothing to open in the
    // cases that use it.
    constexpr int kDuckDerby = 8;
    constexpr int kPicture = 701;
    struct Case {
        const char* name;
        Driver::ProfileEdit arrival;
        /// Opens a scene if the arrival does not, and brings what comes from outside while it keeps its
        /// start.
        std::function<void()> comes;
        std::function<void(OutsideTrace&)> grant;
    };
    const Case cases[] = {
        {"the chatter bubble, popped while the talk comes on stage",
         {},
         [this] {
             game.wait(10);
             // The talk is tapped first, so that the bubble's coins fall into the time when the
             // scene's start is being kept. The ten seconds before it let a bubble appear.
             game.tap("button_main_talk1.png");
             for (const Node* bubble : openBubbles()) game.tap(*bubble);
         },
         [](OutsideTrace& trace) { trace.gold += 5; }},
        {"the first share of a picture", [](Player& profile) { profile.months = kDuckDerby; },
         [] { manager().bridge->c2d_goShare(kPicture); },  // As the album shares it.
         [](OutsideTrace& trace) {
             // The first share pays 300 coins and enters the picture's number, as text, in the
             // shared list.
             trace.gold += 300;
             trace.shared.push_back(std::to_string(kPicture));
         }},
        {"the server's day, which sets a reward day far ahead back",
         [](Player& profile) {
             profile.months = kDuckDerby;
             profile.DayRewardTime += 3 * kSecondsPerDay;
         },
         [] {},  // The server's first answer comes while the arrival's scene plays.
         [](OutsideTrace& trace) { trace.rewardDay = manager().serverDayStart; }},
    };
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"cut short",
         [this] {
             // In the bubble's case the talk may still be on its way; leaving before it is in
             // front would not cut a scene short.
             game.waitUntil([] { return Driver::frontEvent() != nullptr; }, "the scene");
             game.back();
             game.waitForScreen("BeginScene");
         }},
        {"played to its end", [this] { game.skipEvents(); }},
    };
    for (const Case& test : cases) {
        for (const auto& [ending, end] : endings) {
            SCOPED_TRACE(fmt::format("{}, {}", test.name, ending));
            std::filesystem::remove_all(saveFolder());  // The world, which the grants outlive.
            // Writes the profile without continuing it, unlike `arrive`, so that the expected
            // trace can be read before the arrival changes anything.
            game.prepareSave(test.arrival);
            OutsideTrace granted = OutsideTrace::of(saved());
            game.tap("button_continue.png");
            game.wait(0.5f);
            test.comes();
            test.grant(granted);
            // Before the ending, to show that the grant does not wait in memory for the scene to
            // be over.
            EXPECT_EQ(OutsideTrace::of(saved()), granted);
            end();
            EXPECT_EQ(OutsideTrace::of(player()), granted);
            EXPECT_EQ(OutsideTrace::of(saved()), granted);
        }
    }
}

TEST_F(Hub, ATutorialCutShortComesAgain) {
    // Being static, it can be used in the lambda below without a capture.
    static constexpr char kStatusTutorial[] = "1";
    arrive([](Player& profile) { std::erase(profile.eventArray, kStatusTutorial); });
    // The first round is cut short by a restart and the second is played to its end. In both the
    // mark must be missing from the file while the tutorial is on.
    for (int start = 0; start < 2; ++start) {
        game.tap("button_main_stat1.png");
        game.wait(0.5f);
        ASSERT_TRUE(Driver::frontEvent());
        EXPECT_EQ(Driver::frontEvent()->eventID, 1);
        EXPECT_THAT(saved().findVectorString("eventArray").value(),
                    testing::Not(testing::Contains(kStatusTutorial)));
        if (start == 0) {
            game.restart();
            game.tap("button_continue.png");
            game.waitForScreen("MainLayer");
        }
    }
    game.skipEvents();
    EXPECT_THAT(saved().findVectorString("eventArray").value(), testing::Contains(kStatusTutorial));
}

TEST_F(Hub, TheLoginWindowDoesNotTakeThePlaceOfAYearlyGame) {
    arrive([](Player& profile) {
        // Both are due at this arrival: the parcels by the month, and the login window by a reward
        // day of 0.
        profile.months = 12;
        profile.DayRewardTime = 0;
    });
    EXPECT_EQ(screenName(), "christmasGift");
    game.restart();
    game.tap("button_continue.png");
    game.waitForScreen("christmasGift");  // Cut short, so the parcels come again before the window.
    Flight(game).flyUntil([] { return screenName() == "TestLayer"; });
}

TEST_F(Hub, AWaitingNoticeIsSavedAsShownOnlyOnceItIsClosed) {
    arrive([](Player& profile) { profile.yueGift = 1; });
    ASSERT_TRUE(seesPicture(kGotItButton));
    // The value stays 1 while the notice is open and becomes 2 when it is closed, so a restart in
    // between finds it still waiting.
    EXPECT_EQ(saved().findInt("yueGift"), 1);
    game.restart();
    game.tap("button_continue.png");
    game.wait(0.5f);
    ASSERT_TRUE(seesPicture(kGotItButton)) << "a notice cut short comes again";
    game.tap(kGotItButton);
    EXPECT_EQ(saved().findInt("yueGift"), 2);
    game.restart();
    game.tap("button_continue.png");
    game.wait(0.5f);
    EXPECT_FALSE(seesPicture(kGotItButton));
}

TEST_F(Hub, TheLoginWindowWaitsUntilWhatTheArrivalOpenedIsOver) {
    struct Case {
        Driver::ProfileEdit arrival;
        const char* happens;
        const char* answer;  ///< What the player taps once the events are over, if anything.
    };
    const Case cases[] = {
        {[](Player& profile) { profile.age = 14; }, "29", nullptr},
        {[](Player& profile) { profile.months = 2; }, "511", nullptr},  // A feast day, which comes once.
        {tired("57.9"), "25", "button_hospa.png"},
        {tired("57.9"), "25", "button_hospb.png"},  // Still ill, and neither scene nor choice comes again.
        {tired("25"), "24", nullptr},
        {[](Player& profile) { profile.yueGift = 1; }, "MainLayer", "button_gotit.png"},
    };
    for (const Case& test : cases) {
        arrive([&](Player& profile) {
            test.arrival(profile);
            // One day back makes the login reward due on top of whatever the case's own edit
            // brings.
            profile.DayRewardTime -= kSecondsPerDay;
        });
        const int today = manager().serverDayStart;
        EXPECT_EQ(whatHappens(), test.happens);
        // Skips what the arrival opened. The second skip, after the tap, is for the scene that the
        // doctor's answer brings on.
        game.skipEvents();
        if (test.answer) game.tap(test.answer);
        game.skipEvents();
        game.waitForScreen("TestLayer");
        game.tap("bg_pop_1.png");  // The reward's pop-up.
        game.tap("button_close.png");
        game.waitForScreen("MainLayer");
        game.wait(0.5f);
        EXPECT_EQ(whatHappens(), "MainLayer") << test.happens;
        EXPECT_FALSE(seesPicture("button_hospb.png")) << test.happens;
        EXPECT_EQ(saved().findInt("DayRewardTime").value(), today) << test.happens;
    }

    // A reward that falls due while the talk is on its way waits for the talk.
    arrive();
    // Done on the running player, when the arrival is already over. The talk is tapped before the
    // server's time is announced, so the reward falls due in between tap and talk.
    player().DayRewardTime -= kSecondsPerDay;
    game.tap("button_main_talk1.png");
    director().notify(Notification::ServerTime);
    game.wait(0.3f);
    EXPECT_TRUE(Driver::frontEvent());
    game.skipEvents();
    game.waitForScreen("TestLayer");
}

TEST_F(Hub, TheSideButtonsWaitWhileTheTalkComesOnStage) {
    for (const char* side : {"button_main_misson1.png", "button_main_gift1.png", "btn_feather.png"}) {
        arrive();
        // The place is noted while the button can still be found. The later tap goes to that bare
        // point, as a finger's would, whether or not a button is there to take it.
        const Point place = touchPoint(game.waitForButton(side));
        game.tap("button_main_talk1.png");
        game.tap(place);
        game.wait(0.3f);
        ASSERT_TRUE(Driver::frontEvent()) << side;
        EXPECT_THAT(Driver::frontEvent()->eventID, testing::AllOf(testing::Ge(201), testing::Le(210)));
        // These are the pictures that a side button's own window or tray would show, had it taken
        // the tap.
        EXPECT_FALSE(seesPicture("task.png") || seesPicture("main_pop_3.png")) << side;
        game.skipEvents();
        EXPECT_TRUE(findButton(side)) << side;
    }
}

TEST_F(Hub, TheTalkIsUsedUpOnlyWhenItPlaysAndNothingLeavesTheHubMeanwhile) {
    // Filled anew for each arrival; the purse's lambda holds a reference and so taps the latest
    // place.
    Point purse;
    const std::pair<const char*, std::function<void()>> leavings[] = {
        {"purse", [&] { game.tap(purse); }},
        {"back key", [this] { game.back(); }},
    };
    for (const auto& [name, leave] : leavings) {
        arrive();
        purse = touchPoint(game.waitForButton("img_main_money.png"));
        game.tap("button_main_talk1.png");
        // Between the tap and the talk the month must not be noted yet, or a game closed just then
        // would lose its talk.
        EXPECT_FALSE(saved().findMapSS("otherDict").value().contains("talkMonth")) << name;
        leave();
        game.wait(0.3f);
        EXPECT_EQ(screenName(), "MainLayer") << name;
        ASSERT_TRUE(Driver::frontEvent()) << name;
        EXPECT_THAT(Driver::frontEvent()->eventID, testing::AllOf(testing::Ge(201), testing::Le(210)));
        game.skipEvents();
        EXPECT_EQ(saved().findMapSS("otherDict").value()["talkMonth"], std::to_string(player().months))
            << name;
        leave();  // Once the talk plays, the way out is open again.
        game.wait(0.5f);
        EXPECT_NE(screenName(), "MainLayer") << name;
    }
}

TEST_F(Hub, TheIllnessPlaysOnceAnArrivalAndTheDoctorWaitsForAnAnswer) {
    // Leaves the hub and returns within one arrival, which must not bring the illness on again.
    const auto visitStatus = [this] {
        game.tap("button_main_stat1.png");
        game.tap("button_close.png");
        game.waitForScreen("MainLayer");
        game.wait(0.5f);
    };
    arrive(tired("57.9"));
    EXPECT_EQ(whatHappens(), "25");
    game.skipEvents();
    game.waitForButton("button_hospb.png");
    visitStatus();
    EXPECT_EQ(whatHappens(), "MainLayer");
    // The choice outlasts the visit to the status screen, so it can still be answered here.
    // Refusing leaves the child ill but takes the choice away until the next arrival.
    game.tap("button_hospb.png");
    EXPECT_EQ(whatHappens(), "27");
    game.skipEvents();
    visitStatus();
    EXPECT_EQ(whatHappens(), "MainLayer");
    EXPECT_FALSE(seesPicture("button_hospb.png"));

    // The title ends the arrival: the game continued arrives anew.
    game.back();
    game.tap("button_continue.png");
    game.waitForScreen("MainLayer");
    game.wait(0.5f);
    EXPECT_EQ(whatHappens(), "25");
}

TEST_F(Hub, TheHospitalChargesTenCoinsAPoint) {
    // The fee counts whole points: 57.9 costs 57 * 10 = 570. With 570 coins the cure leaves 0;
    // with 569 event 28 comes and nothing is paid; the other button costs nothing and cures
    // nothing.
    const std::tuple<const char*, int, const char*, int, bool> cases[] = {
        {"button_hospa.png", 570, "26", 0, false},
        {"button_hospa.png", 569, "28", 569, true},
        {"button_hospb.png", 570, "27", 570, true}};
    for (const auto& [answer, gold, event, goldLeft, stillIll] : cases) {
        arrive(tired("57.9", gold));
        EXPECT_TRUE(seesPicture("emote_2_1_4_1.png"));
        game.skipEvents();
        game.tap(answer);
        EXPECT_EQ(whatHappens(), event);
        game.skipEvents();
        EXPECT_EQ(saved().findInt("gold"), goldLeft);
        game.tap("button_main_plan1.png");
        game.tap("plan_week_1.png");
        // Waiting for another button of the same page first makes sure the page is there, so a
        // missing `button_obj_a1.png` means illness and not a page still opening.
        game.waitForButton("button_obj_c1.png");
        EXPECT_EQ(findButton("button_obj_a1.png") == nullptr, stillIll);
    }
}

TEST_F(Hub, TalkAndNapComeOnceAMonth) {
    // A tiredness equal to the Energy brings no scene, so the talk can be tapped straight away.
    arrive(tired("30"));
    game.tap("button_main_talk1.png");
    game.wait(0.3f);
    ASSERT_TRUE(Driver::frontEvent());
    EXPECT_THAT(Driver::frontEvent()->eventID, testing::AllOf(testing::Ge(201), testing::Le(210)));
    game.skipEvents();
    game.tap("button_main_rest1.png");
    game.wait(0.1f);
    EXPECT_EQ(saved().findMapSS("DataDict").value().at("tired"), "0");

    game.restart();
    game.tap("button_continue.png");
    game.waitForButton("button_main_plan1.png");
    EXPECT_FALSE(findButton("button_main_talk1.png"));
    EXPECT_FALSE(findButton("button_main_rest1.png"));
    game.restore(9090);  // A video may end on a hub that has no rest button.
    game.wait(0.3f);
    EXPECT_TRUE(seesText("50"));
}

TEST_F(Hub, ThereIsAtMostOneMissionMarkAndNoneWithoutTheButton) {
    arrive();
    manager().missionReady = true;
    game.step();
    EXPECT_EQ(findPictures("point.png").size(), 1);
    arrive([](Player& profile) {
        // With the 17 missions entered the mission button is gone, and a ready mission then has
        // nothing to hang its mark on.
        for (int mission = 1; mission <= 17; ++mission) profile.nomoveTask.addOnce(mission);
    });
    manager().missionReady = true;
    game.step();
    EXPECT_FALSE(seesPicture("point.png"));
}

TEST_F(Hub, APoppedBubblePaysOnce) {
    arrive();
    game.wait(10);
    const auto bubbles = findPictures(seesPicture("bg_bubble2.png") ? "bg_bubble2.png" : "bg_bubble3.png");
    ASSERT_EQ(bubbles.size(), 1);
    game.tap(*bubbles[0]);
    // A second tap on the same node, while the popped bubble is still there: 3000 coins become
    // 3005 and not 3010.
    game.tap(*bubbles[0]);
    game.wait(2);
    EXPECT_TRUE(seesText("3005"));
}

TEST_F(Hub, TheBubblesCoinsAreSavedAtTheTapHoweverSoonTheHubIsLeft) {
    const std::pair<const char*, std::function<void()>> leavings[] = {
        {"plan", [this] { game.tap("button_main_plan1.png"); }},
        {"status", [this] { game.tap("button_main_stat1.png"); }},
        {"back key", [this] { game.back(); }},
    };
    for (const auto& [name, leave] : leavings) {
        arrive();
        game.wait(10);
        const std::vector<Node*> bubbles = openBubbles();
        ASSERT_EQ(bubbles.size(), 1u) << name;
        const int gold = player().gold;
        game.tap(*bubbles.front());
        // Read before leaving, so the coins cannot owe their saving to the change of screen. The
        // checks after the wait show that they were neither lost nor paid again.
        EXPECT_EQ(saved().findInt("gold").value(), gold + 5) << name;
        leave();
        game.wait(2);
        EXPECT_NE(screenName(), "MainLayer") << name;
        EXPECT_EQ(player().gold, gold + 5) << name;
        EXPECT_EQ(saved().findInt("gold").value(), gold + 5) << name;
    }
}

TEST_F(Hub, ATapOnTheBubbleGoesToTheBubbleAlone) {
    const auto openSettings = [this] { game.tap("button_main_setup1.png"); };
    const auto openWardrobe = [this] { game.tap("button_main_wardrobe1.png"); };
    const auto meetDoctor = [this] { game.skipEvents(); };
    struct Case {
        const char* name;
        Driver::ProfileEdit arrival;
        // One of the two steps does the work in each case, so the choice or panel is tried both
        // under a bubble already out and before one has come.
        std::function<void()> beforeBubble, afterBubble;
        const char* answer;  ///< What ends the choice, after which the bubble must come.
    };
    const Case cases[] = {
        {"doctor", tired("37.900000"), meetDoctor, [] {}, "button_hospb.png"},
        {"bubble, then doctor", tired("37.900000"), [] {}, meetDoctor, "button_hospa.png"},
        {"settings", {}, openSettings, [] {}, nullptr},
        {"bubble, then settings", {}, [] {}, openSettings, nullptr},
        {"wardrobe", {}, openWardrobe, [] {}, nullptr},
        {"bubble, then wardrobe", {}, [] {}, openWardrobe, nullptr},
    };
    for (const Case& test : cases) {
        arrive(test.arrival);
        test.beforeBubble();
        game.wait(10);
        test.afterBubble();
        game.wait(1);
        const int gold = player().gold;
        const std::vector<std::string> before = reachablePictures();
        // A bubble may be held back while a choice or panel is open, and then nothing is checked
        // here. For the doctor's cases the end of the loop demands one after the answer.
        for (const Node* bubble : openBubbles()) {
            for (const MenuItem* button : buttonsBesideTheBubble())
                EXPECT_TRUE(paintsApart(*bubble, *button)) << test.name;
            game.tap(*bubble);
            game.wait(2);
            EXPECT_EQ(saved().findInt("gold"), gold + 5) << test.name;
            // The same buttons are still within reach, so the tap has neither closed the panel nor
            // answered the doctor.
            EXPECT_EQ(reachablePictures(), before) << test.name;
        }
        if (!test.answer) continue;
        game.tap(test.answer);
        game.skipEvents();
        game.wait(1);
        EXPECT_EQ(openBubbles().size(), 1u) << test.name;
    }
}

TEST_F(Hub, TheDoctorsChoiceHidesNoFaceAndNoPanel) {
    for (const Size window : {Size(640, 960), Size(640, 1136)}) {
        useWindow(window);
        for (const auto& [sex, age] : {std::pair{kFemale, 12}, {kMale, 12}, {kFemale, 16}, {kMale, 15}}) {
            const std::string where = fmt::format("{} at {} by {}", age, window.width, window.height);
            // Gives a fee of five digits, 1110 * 10 = 11100, to try the label's room on the
            // button.
            const Driver::ProfileEdit ill = tired("1110");
            arrive([&, sex = sex, age = age](Player& profile) {
                ill(profile);
                profile.childSex = sex;
                profile.age = age;
            });
            game.skipEvents();
            const std::vector<Node*> choice{&game.waitForButton("button_hospa.png"),
                                            &game.waitForButton("button_hospb.png")};
            for (const Node* button : choice) EXPECT_TRUE(keepsOffTheFace(*button)) << where;
            std::vector<DigitLabel*> fees;
            collect(*choice.front(), fees);
            ASSERT_EQ(fees.size(), 1u) << where;
            const DigitLabel* fee = fees.front();
            ASSERT_EQ(fee->text(), "11100") << where;
            EXPECT_TRUE(plainUnder(*fee, *choice.front())) << where;
            // Opened one after the other with the choice still standing. The list of pictures
            // covers both panels, and a picture that is not shown gives an empty find and no
            // check.
            for (const char* panel : {"button_main_setup1.png", "button_main_wardrobe1.png"}) {
                game.tap(panel);
                game.wait(1);
                for (const char* picture : kPanelButtons) {
                    for (const Node* shown : findPictures(picture)) {
                        for (const Node* button : choice) EXPECT_TRUE(paintsApart(*shown, *button)) << where;
                    }
                }
            }
        }
    }
}

TEST_F(Hub, AFeeLongerThanItsRoomShrinksClearOfTheDoctorsName) {
    // Seven digits, 123456 * 10 = 1234560, against the five of the test before. The fee must stay
    // whole and still lie on a plain part of the picture.
    arrive(tired("123456"));
    game.skipEvents();
    MenuItem& go = game.waitForButton("button_hospa.png");
    std::vector<DigitLabel*> fees;
    collect(go, fees);
    ASSERT_EQ(fees.size(), 1u);
    ASSERT_EQ(fees.front()->text(), "1234560");
    EXPECT_TRUE(plainUnder(*fees.front(), go));
}

TEST_F(Hub, TheWardrobePanelThatReopensOverTheDoctorsChoiceTakesItsOwnTaps) {
    arrive(tired("37.900000"));
    game.skipEvents();
    game.tap("button_main_wardrobe1.png");
    game.tap("button_main_261.png");
    game.waitForScreen("clothesLayer");
    game.tap("btn_back.png");  // Which opens the panel again on the hub.
    game.waitForScreen("MainLayer");
    game.wait(1);
    game.skipEvents();
    game.waitForButton("button_hospb.png");
    // `findButton` is asked for each shelf while the doctor's choice is up, because a shelf can be
    // painted and yet lose its taps to a button lying over it.
    for (const char* shelf : {"button_main_251.png", "button_main_241.png", "button_main_231.png",
                              "button_main_261.png", "button_main_271.png"}) {
        EXPECT_TRUE(findButton(shelf)) << shelf << " lies over a button that takes its taps";
    }
    const std::vector<Node*> hats = findPictures("button_main_261.png");
    ASSERT_EQ(hats.size(), 1u);
    game.tap(*hats.front());
    game.waitForScreen("clothesLayer");
    // The tiredness is as it was on arrival, so the tap on the shelf did not pay the doctor for a
    // cure.
    EXPECT_EQ(saved().findMapSS("DataDict").value().at("tired"), "37.900000");
}

TEST_F(Hub, OnePanelClosesTheOtherAndATouchBesideClosesBoth) {
    arrive();
    game.tap("button_main_wardrobe1.png");
    game.waitForButton("button_main_231.png");
    game.tap("button_main_setup1.png");
    // One tap on the sound button turns the music off in the file, which shows that the settings
    // panel has taken over from the wardrobe's.
    game.tap("button_main_sound1.png");
    EXPECT_FALSE(saved().loadBool("ismusic"));
    EXPECT_FALSE(seesPicture("button_main_231.png"));
    EXPECT_FALSE(findButton("btn_feather.png"));
    game.tap(windowCentre());
    game.waitForButton("button_main_talk1.png");
    EXPECT_FALSE(seesPicture("button_main_menu1.png"));
}

TEST_F(Hub, TheStatusScreenShowsHeartsAndHidesAGiftCodeEntry) {
    arrive([](Player& profile) {
        // Saving brings 12 down to 10. Counted at two points a heart, 10 gives five hearts and 3
        // gives one with one point over, which makes the six full pictures and the single other
        // one expected below.
        profile.opinionDict.set("man3", 12);
        profile.opinionDict.set("man6", 3);
        profile.opinionDict.set("man4", -1);
        // Beyond what the screen shows: 1200 appears as 999.
        profile.DataDict.set(Attribute::Iq, 1200);
    });
    game.tap("button_main_stat1.png");
    // The fifteen taps together may call the gift code entry once.
    for (int tap = 0; tap < 15; ++tap) game.tap("bg_statnew.png");
    EXPECT_EQ(game.host().java.countCalls("c2d_redeem"), 1);
    EXPECT_EQ(findPictures("stat_heart.png").size(), 6);
    EXPECT_EQ(findPictures("stat_heart2.png").size(), 1);
    EXPECT_FALSE(seesPicture("bg_statcha3.png"));
    EXPECT_TRUE(seesPicture("bg_statcha4.png"));
    EXPECT_TRUE(seesText("999"));
    EXPECT_EQ(saved().findMapSS("opinionDict").value().at("man3"), "10");
}

TEST_F(Hub, TheFeatherTrayStaysClearOfTheHairAndEveryHeadDress) {
    for (const Size window : {Size(640, 960), Size(640, 1136), Size(768, 1024)}) {
        useWindow(window);
        for (const auto& [sex, age] : {std::pair{kFemale, 12}, {kMale, 13}, {kFemale, 16}, {kMale, 15}}) {
            arrive([sex = sex, age = age](Player& profile) {
                profile.childSex = sex;
                profile.age = age;
            });
            game.tap("btn_feather.png");
            const std::vector<Node*> tray = findPictures("main_pop_3.png");
            ASSERT_EQ(tray.size(), 1u);
            auto* child = find<PlayerSprite>();
            ASSERT_TRUE(child);
            // The lists depend on the age group, so they are made after the arrival has set the
            // child's age.
            const WardrobeLists lists(player().getAgeGroup());
            for (const Offer offer : {Offer::Normal, Offer::Iap}) {
                for (const std::string& item : lists.items(OutfitSlot::HeadDress, offer)) {
                    // Dresses the child in place, without a new arrival. The pieces are walked
                    // again after each change, since a head-dress may alter what is drawn.
                    child->setPartWithID(OutfitSlot::HeadDress, toInt(item));
                    for (const auto& piece : child->children()) {
                        const std::string picture = piece->pictureName();
                        // Only pictures from the "toufa/" and "head/" folders are held against the
                        // tray; the child's other pieces may overlap it.
                        if (!picture.starts_with("toufa/") && !picture.starts_with("head/")) continue;
                        EXPECT_TRUE(paintsApart(*tray.front(), *piece))
                            << picture << " of the child of " << age << " at " << window.width << " by "
                            << window.height;
                    }
                }
            }
        }
    }
}

}  // namespace

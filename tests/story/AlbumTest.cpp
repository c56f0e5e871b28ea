/*
 * Checks the picture album and the hints it gives for locked endings. The main fixture swaps the
 * game's lists, pictures and ending table for tiny ones, saves a profile with one unlocked ending
 * and opens the album from the start screen, so each test begins on the endings tab. The scrolling
 * test keeps the game's own lists, and the wording test calls the hint code directly without
 * opening the album.
 */
#include "story/EndingHint.h"
#include "tests/support/GameTest.h"
#include "widgets/KaScrollview.h"
#include "widgets/MenuItemSpriteScaleScroll.h"

using testing::ElementsAre;

namespace {

// Gives 99001 and 99002 a caption frame of one pixel each, and 760 none.
constexpr char kCaptions[] = R"(<plist><dict>
    <key>texture</key><string>blank.png</string>
    <key>frames</key><dict>
        <key>cg_word_99001.png</key><dict><key>width</key><real>1</real><key>height</key><real>1</real></dict>
        <key>cg_word_99002.png</key><dict><key>width</key><real>1</real><key>height</key><real>1</real></dict>
    </dict>
</dict></plist>)";

// Builds the list format the album reads: {1, 2} becomes an array of the strings 1 and 2, and no
// ids give an empty array.
std::string listOf(const std::vector<int>& ids) {
    std::string items;
    for (const int id : ids) items += fmt::format("<string>{}</string>", id);
    return "<plist><array>" + items + "</array></plist>";
}

/// An album with an unlocked ending, a locked one that is worded and a secret one.
class Album : public GameTest {
protected:
    // The replacements have to be in place before the sheet is loaded and the album opened, since
    // both read them.
    Album() {
        useResource("data/photoEndArray.plist", listOf({99001, 99002, 760}));
        useResource("data/photoEventArray.plist", listOf({314, 374}));
        // Borrows pictures the game already has, as only their new names matter to the tests.
        // `value()` throws if one cannot be read, which stops the fixture early.
        useResource("CG/cg_99001.jpg", director().files().read("start_bg.jpg").value());
        useResource("CG/cg_99001s.png", director().files().read("button_album_c.png").value());
        useResource("captions.plist", kCaptions);
        // Ending 99002 asks for 600 `iq` and for class 5 twenty times; its hint below words
        // exactly these two conditions.
        useTable("ios_en/csv/end.csv", {"Endings", "endID;iq;class;times", "99002;600;5;20"});
        game.prepareSave([](Player& player) { player.photoEndArray = {"99001"}; });
        loadSheet("captions.plist");
        game.tap("button_album.png");
        game.waitForScreen("PhotoAlbumLayer");
    }
};

TEST_F(Album, ShowsAnUnlockedEndingAndPaysForItsFirstShare) {
    game.tap("cg_99001s.png");
    const int gold = player().gold;
    game.tap("button_facebook.png");
    game.tap("message_ok");
    // Shares a second time: the count goes up to 2, but the 300 coins are paid only once.
    game.tap("button_facebook.png");
    game.tap("message_ok");
    EXPECT_EQ(player().gold, gold + 300);
    EXPECT_EQ(player().weixinNum, 2);

    // A tap on the full picture closes it, after which going back leaves the album itself.
    game.tap("cg_99001.jpg");
    game.wait(1);
    EXPECT_FALSE(seesPicture("cg_99001.jpg"));
    game.back();
    game.waitForScreen("BeginScene");
}

TEST_F(Album, ATapOnTheFullPictureNeverReachesTheTabsBehindIt) {
    // Taken before the picture opens, so that the later tap lands on the tab's place whatever is
    // drawn over it.
    const Node& tab = *findPictures("button_album_event2.png").front();
    game.tap("cg_99001s.png");
    game.wait(1);
    game.tap(tab);
    game.wait(1);
    EXPECT_FALSE(seesPicture("cg_99001.jpg"));
    // The thumbnail is on the endings tab, so seeing it means the tap closed the picture without
    // changing tabs.
    EXPECT_TRUE(seesPicture("cg_99001s.png"));
}

TEST_F(Album, WordsALockedEndingUnlessItIsSecret) {
    // The unlocked ending shows its own thumbnail, so among the locked ones position 0 is 99002
    // and position 1 is 760.
    game.tap("button_album_g.png", 0);
    game.waitForButton("button_gotit.png");
    EXPECT_TRUE(seesText("Wits>600"));
    EXPECT_TRUE(seesText("Spellcraft more than 20 times"));
    // The unlocked thumbnail is still on the page but must be out of reach while the hint is open.
    EXPECT_FALSE(findButton("cg_99001s.png"));
    game.tap("button_gotit.png");

    game.tap("button_album_g.png", 1);
    game.waitForButton("button_gotit.png");
    EXPECT_TRUE(seesText(KaPoint::RB(30)));
}

TEST_F(Album, AHintTakesEveryTapUntilItCloses) {
    const Node& eventsTab = *findPictures("button_album_event2.png").front();
    for (const int ending : {0, 1}) {
        SCOPED_TRACE(ending ? "the secret hint" : "the worded hint");
        game.tap("button_album_g.png", ending);
        game.waitForButton("button_gotit.png");
        game.tap(eventsTab);
        game.wait(1);
        EXPECT_TRUE(seesPicture("button_gotit.png"));
        // This picture stands for the locked stories, so it would appear if the tap had opened the
        // events tab.
        EXPECT_FALSE(seesPicture("button_album_c.png")) << "the tab beneath changed";
        game.tap("button_gotit.png");
    }
}

TEST_F(Album, ALockedStoryPictureAndTheThirdTabDoNothing) {
    game.tap("button_album_event2.png");
    // Both stories are locked and share a picture; this taps the second.
    game.tap("button_album_c.png", 1);
    game.tap(*findPictures("button_album_other2.png").front());
    game.wait(1);
    // Two pictures mean the events tab is still shown, and a button within reach means nothing
    // opened over it.
    EXPECT_EQ(findPictures("button_album_c.png").size(), 2u);
    EXPECT_TRUE(findButton("button_album_c.png"));
}

using AlbumList = GameTest;

TEST_F(AlbumList, EndsAtItsLastRow) {
    game.prepareSave();
    game.tap("button_album.png");
    game.waitForScreen("PhotoAlbumLayer");
    // The empty name stands for the tab that is open at the start, which needs no tap.
    for (const char* otherTab : {"", "button_album_event2.png"}) {
        SCOPED_TRACE(otherTab);
        if (*otherTab) game.tap(*findPictures(otherTab).front());
        const Rect view = find<KaScrollview>()->worldBox();
        // A list shorter than its view would pass without testing anything, so the test stops here
        // in that case.
        ASSERT_GT(find<KaScrollview>()->content()->height(), view.height) << "the list does not scroll";
        for (int fling = 0; fling < 6; ++fling) {
            game.drag({view.centre().x, view.y + 50}, {view.centre().x, view.top() - 50}, 0.1f);
        }
        // Lets the last fling and any rebound settle before the positions are read.
        game.wait(3);
        // Starts at the top of the view and sinks to the lowest thumbnail's bottom edge. That edge
        // must meet the view's bottom within one point: higher leaves a blank strip, lower hides
        // part of the last row. With no thumbnails it stays at the top and fails.
        float lowest = view.top();
        for (const MenuItemSpriteScaleScroll* thumbnail : findAll<MenuItemSpriteScaleScroll>()) {
            lowest = std::min(lowest, thumbnail->worldBox().y);
        }
        EXPECT_NEAR(lowest, view.y, 1);
    }
}

using AlbumWording = GameTest;

// A negative number is worded as an upper limit, so -50 gives "Fame<50" and 800 gives "Coins>800",
// while the empty `iq` cell adds nothing. A love of 15 is worded as 8, and class -7 yields no
// name, which leaves the count with a leading space.
TEST_F(AlbumWording, FollowsTheColumnsAndLeavesOutTheSilentOnes) {
    const EndingHint hint = wordConditions({{"endID", "704"},
                                            {"packb", "1"},
                                            {"popular", "-50"},
                                            {"npc", "man4"},
                                            {"love", "15"},
                                            {"iq", ""},
                                            {"necessary", "646"},
                                            {"coins", "800"},
                                            {"class", "-7"},
                                            {"times", "3"}});
    EXPECT_THAT(hint.attributes, ElementsAre("Fame<50", "Coins>800"));
    EXPECT_THAT(hint.others, ElementsAre("Zezuzud Azevedu", "Odo more than 8 love", " more than 3 times"));
}

}  // namespace

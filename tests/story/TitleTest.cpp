#include "tests/support/GameTest.h"

namespace {

class Title : public GameTest {
protected:
    void openWithAnswer(const std::string& method, int answer) {
        game.restart();
        // Set after the restart and before the title is awaited, so that the title is built with
        // this answer.
        game.host().java.answers[method] = answer;
        game.waitForScreen("BeginScene");
    }

    int javaCalls(std::string_view method) { return game.host().java.countCalls(method); }
};

TEST_F(Title, OffersOnlyANewGameUntilThereIsASave) {
    game.waitForButton("button_newgame.png");
    EXPECT_FALSE(findButton("button_continue.png"));
    EXPECT_FALSE(findButton("button_album.png"));
    game.tap("button_newgame.png");
    game.waitForScreen("CGlayer");
    // Starting a new game does not write a save by itself.
    EXPECT_FALSE(saved().loadBool("playerInfo"));
}

TEST_F(Title, AsksBeforeANewGameAndKeepsTheOldOneOnFile) {
    // Year 3 marks the old game, as a new one starts in year 1.
    game.prepareSave([](Player& player) { player.years = 3; });
    game.tap("button_newgame.png");
    EXPECT_FALSE(findButton("button_continue.png"));
    game.back();
    EXPECT_FALSE(seesPicture("bg_pop_1.png"));

    game.tap("button_newgame.png");
    game.tap("button_yes.png");
    game.waitForScreen("CGlayer");
    // The new game is under way in memory, but the restart below still finds year 3 on file.
    EXPECT_EQ(player().years, 1);
    game.restart();
    game.tap("button_continue.png");
    game.waitForScreen("MainLayer");
    EXPECT_EQ(player().years, 3);
}

TEST_F(Title, TheBackKeyClosesWhatIsOpenBeforeItAsksToQuit) {
    game.tap("button_setup.png");
    EXPECT_FALSE(findButton("button_newgame.png"));
    game.back();
    EXPECT_TRUE(findButton("button_newgame.png"));

    game.back();
    game.waitForButton("btn_confirm.png");
    // A second back closes the question and must not count as a yes.
    game.back();
    EXPECT_TRUE(findButton("button_newgame.png"));
    EXPECT_FALSE(director().isQuitting());

    game.tap("button_quit.png");
    game.tap("btn_confirm.png");
    EXPECT_TRUE(director().isQuitting());
}

TEST_F(Title, TheBackKeyTakesAHeldButtonAwaySoThatQuestionsDoNotPileUp) {
    const Point quit = touchPoint(game.waitForButton("button_quit.png"));
    // The finger is still down on the quit button when the back key opens the question. Lifting it
    // must not open a second one, so a single cancel has to bring the title back.
    director().input().touchBegan(quit);
    game.back();
    director().input().touchEnded(quit);
    game.tap("button_cancel.png");
    EXPECT_TRUE(findButton("button_newgame.png"));
}

TEST_F(Title, LeavesQuittingToAJavaSideThatAsksForItself) {
    openWithAnswer("c2d_isGameExitAlert", 0);
    game.back();
    // The game hands the quitting over and shows no question of its own.
    EXPECT_EQ(javaCalls("c2d_exit_game"), 1);
    EXPECT_FALSE(seesPicture("bg_pop_1.png"));
}

TEST_F(Title, TheChannelDecidesTheBottomRow) {
    struct Case {
        int channel;
        float settingsX;
        bool hasMore;
        const char* panel;
    };
    constexpr char kAbout[] = "bg_pop_3.png";
    constexpr char kSettings[] = "setup_sound_and_boutus.png";
    for (const Case& expected :
         {Case{1, 92, true, kAbout}, Case{2, 160, false, kAbout}, Case{3, 92, true, kSettings},
          Case{4, 160, false, kSettings}, Case{5, 64, true, kSettings}}) {
        SCOPED_TRACE(expected.channel);
        openWithAnswer("c2d_qudao", expected.channel);
        EXPECT_FLOAT_EQ(game.waitForButton("button_setup.png").position().x, expected.settingsX);
        EXPECT_EQ(findButton("button_more.png") != nullptr, expected.hasMore);
        game.tap("button_setup.png");
        game.wait(1);
        EXPECT_TRUE(seesPicture(expected.panel));
    }
}

TEST_F(Title, TheSoundSwitchOutlastsARestart) {
    game.prepareSave();
    game.tap("button_sound_1.png");
    EXPECT_EQ(game.host().audio.music, "");
    game.restart();
    // That this button is there after the restart shows that the sound stayed off; the tap turns
    // it on again.
    game.tap("button_sound_2.png");
    EXPECT_THAT(game.host().audio.effects, testing::IsEmpty());
    EXPECT_THAT(game.host().audio.music, testing::EndsWith("music_1.mp3"));
}

}  // namespace

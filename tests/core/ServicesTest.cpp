/*
 * Drives the game through a test host and checks the sounds, saves and Java calls that the host
 * records. The suite names are aliases of one fixture, so they sort the tests without changing the
 * set-up. Where a test clears host->java.answers, it does so before its first call of game(),
 * because the sound switches are settled from those answers when the game starts.
 */
#include "CoreTest.h"
#include "app/GameApp.h"
#include "desktop/java/DesktopJava.h"

using namespace testing;

namespace {

using Lifecycle = CoreTest;
using Bridge = CoreTest;
using Calendar = CoreTest;
using Desktop = CoreTest;
using Sound = CoreTest;

// The height is 640 * height / width, cut to a whole number and held within 960 and 1136: 1280 by
// 2001 gives 1000.5 and so 1000, 720 by 1280 gives 1137 and so 1136. An empty frame takes the
// lower bound.
TEST_F(Lifecycle, TheDesignHeightFollowsTheWindowWithinBounds) {
    const std::pair<Size, int> cases[] = {
        {{720, 1280}, 1136}, {{768, 1024}, 960}, {{1280, 2001}, 1000}, {{1080, 2340}, 1136}, {{0, 0}, 960}};
    for (const auto& [frame, height] : cases) EXPECT_EQ(GameApp::designSizeFor(frame), Size(640, height));
    director().setDesignSize({640, 1136});
    EXPECT_EQ(KaPoint::spIOS1(320, 480), Point(320, 568));
}

TEST_F(Lifecycle, ReturningFromTheBackgroundResumesMusicAndShowsAnAdvertisement) {
    game();
    host->launch(std::make_unique<GameApp>());
    director().enterBackground();
    EXPECT_TRUE(director().isPaused() && host->audio.musicPaused);
    director().enterForeground();
    EXPECT_FALSE(director().isPaused() || host->audio.musicPaused);
    EXPECT_EQ(host->java.countCalls("c2d_ShowInterstitialAd"), 1);

    // The host's count of calls runs on through the test, so a count that stays at 1 means no
    // second advertisement. With the sounds off, going to the background has no music to pause.
    player().noAD = 1;
    game().toggleSounds();
    director().enterBackground();
    EXPECT_FALSE(host->audio.musicPaused);
    director().enterForeground();
    EXPECT_EQ(host->java.countCalls("c2d_ShowInterstitialAd"), 1);
}

TEST_F(Calendar, ANewMonthIsSavedAndDecemberEndsTheYear) {
    player().months = 11;
    player().weeks = 5;
    player().dayEventArray = {"12"};
    game().monthPlan[0] = Activity::Farm;
    game().addToMonthTotal("iq", 3);
    game().payGameGold(10);
    game().moveToNextMonth();
    EXPECT_THAT(savedJson(), HasSubstr(R"("years":1,"months":12,"weeks":1,"age":12)"));
    EXPECT_THAT(player().dayEventArray, IsEmpty());
    EXPECT_THAT(game().monthTotals, IsEmpty());
    EXPECT_EQ(game().monthGameGold, 0);
    // Unlike the totals, the plan is carried into the new month.
    EXPECT_THAT(game().monthPlan, SizeIs(1));

    game().moveToNextMonth();
    EXPECT_THAT(savedJson(), HasSubstr(R"("years":2,"months":1,"weeks":1,"age":13)"));
}

TEST_F(Sound, MusicChangesOnlyWhenItIsOnAndAnother) {
    GameAudio& audio = *game().audio;
    audio.playMusci(Music::Title);
    audio.playMusci(Music::Title);
    game().toggleSounds();
    EXPECT_THAT(savedJson(), HasSubstr(R"("ismusic":false,"iseffect":true)"));
    audio.playMusci(Music::Title);
    audio.playEffect(Effect::Prize);
    // Switching the sounds back on starts music_1 by itself, which is the second entry below. The
    // title music then counts as another piece and starts again, while what was asked for in
    // silence is never made up for.
    game().toggleSounds();
    audio.playMusci(Music::Title);
    audio.playEffect(Effect::Click);
    EXPECT_THAT(host->audio.musicStarted,
                ElementsAre("music/music_4.mp3", "music/music_1.mp3", "music/music_4.mp3"));
    EXPECT_THAT(host->audio.effects, ElementsAre("music/music_31.mp3"));
}

TEST_F(Bridge, WithoutAJavaSideSoundIsOffAndEverySwitchToo) {
    host->java.answers.clear();
    Tarvex_android& bridge = *game().bridge;
    EXPECT_THAT(savedJson(), HasSubstr(R"("ismusic":false,"iseffect":false)"));
    EXPECT_EQ(bridge.c2d_get_ismusic(), -1);
    log.debugLines.clear();
    EXPECT_EQ(bridge.c2d_get_price(3), "");
    EXPECT_FALSE(bridge.canShowGBA());
    EXPECT_THAT(log.debugLines, ElementsAre("c2d_get_price", "c2d_get_price 此函数不存在", "get canShowGBA",
                                            "c2d_canShowGBA not found"));
    // Only an answer of exactly 1 means yes; 2 is refused like no answer at all.
    host->java.answers["c2d_canShowGBA"] = 2;
    EXPECT_FALSE(bridge.canShowGBA());
    host->java.answers["c2d_canShowGBA"] = 1;
    EXPECT_TRUE(bridge.canShowGBA());
}

TEST_F(Bridge, OnlyTheFirstShareOfAPicturePays) {
    // The repeat of picture 7 still counts in weixinNum, but adds no gold.
    for (int photo : {7, 7, 8}) game().bridge->c2d_goShare(photo);
    EXPECT_EQ(store().findInt("gold"), 3600);
    EXPECT_EQ(store().findInt("weixinNum"), 3);
    EXPECT_THAT(host->java.calls.back().arguments, ElementsAre(8));
}

TEST_F(Desktop, SoundStaysAsItWasLeftAndAnswersComeInALaterFrame) {
    DesktopJava desktop;
    host->java.answers.clear();
    // The fallback answers calls that have no prepared answer, which is why the sound starts on
    // here and off in the test without a Java side.
    host->java.fallback = &desktop;
    game();
    EXPECT_TRUE(GameAudio::isOn());
    game().toggleSounds();
    restart();
    game();
    EXPECT_FALSE(GameAudio::isOn());

    int videosOver = 0;
    host->show(make<Scene>());
    director().scene()->observe(Notification::VideoOver, [&] { ++videosOver; });
    game().bridge->c2d_showTV();
    game().bridge->c2d_redeem();
    EXPECT_EQ(videosOver, 0);
    EXPECT_THAT(director().overlay().children(), IsEmpty());
    // Both calls return before their outcome is known; this one frame delivers it.
    host->step();
    EXPECT_EQ(videosOver, 1);
    EXPECT_THAT(director().overlay().children(), SizeIs(1));
}

}  // namespace

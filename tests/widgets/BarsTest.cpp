/*
 * Steps a running game and reads the texts on screen, to check a bar of years and coins against
 * the saved gold, and tips that change with time.
 */
#include "WidgetTest.h"
#include "core/Resources.h"
#include "widgets/Backdrop.h"
#include "widgets/goldLayer.h"

using testing::ElementsAre;

namespace {

using GoldBar = WidgetTest;
using Tips = WidgetTest;

TEST_F(GoldBar, ShowsTheCoinsAndSavesOnlyToCorrectThem) {
    player().years = 2;
    player().months = 3;
    player().gold = -50;
    scene().add(goldLayer::createWithAnimationAndVisible(false, true));
    // Two years pick the picture that starts at 2 * 96 = 192.
    EXPECT_EQ(static_cast<Sprite*>(findPictures("main_num_year.png").at(0))->picture().area,
              Rect(192, 0, 96, 56));
    game.step();
    EXPECT_EQ(saved().findInt("gold"), 0);

    player().gold = 500;
    game.step();
    EXPECT_THAT(visibleTexts(), ElementsAre("2", "500"));
    // An amount in range is shown but not written, so the file still holds the 0 that replaced
    // -50.
    EXPECT_EQ(saved().findInt("gold"), 0);

    // One more than the bar's limit of 999999999, so the amount is cut on screen and in the file.
    player().gold = 1'000'000'000;
    game.step();
    EXPECT_THAT(visibleTexts(), ElementsAre("2", "999999999"));
    EXPECT_EQ(saved().findInt("gold"), 999'999'999);
}

TEST_F(Tips, ComeOneAtATimeAndNeverTwiceInARow) {
    addTips(scene());
    std::string last = propertyList(KaPoint::LP("data/tipstrings.plist")).at(0).text();
    for (int tip = 0; tip < 40; ++tip) {
        game.wait(4);
        ASSERT_THAT(visibleTexts(), ElementsAre(testing::AllOf(testing::Ne(last), testing::Ne(""))));
        last = visibleTexts().front();
        game.wait(4);
    }
}

}  // namespace

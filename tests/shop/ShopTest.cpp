/*
 * Drives the store page inside a running game and checks what a player would see together with
 * what reaches the save. A test opens a tab through the fixture, then buys with the row buttons or
 * hands the game a payment or a restore by product number, and reads the rows, pop-ups and profile
 * afterwards. The rows are known by their tags, so one helper can tell which products a page
 * offers. One test also reads the bitmaps behind the rows, because their words are painted into
 * the pictures.
 */
#include <filesystem>

#include "engine/sdl/BitmapFile.h"
#include "shop/Products.h"
#include "shop/store/MainStore.h"
#include "shop/store/kalibao.h"
#include "tests/support/GameTest.h"

using namespace testing;

namespace {

// The rows share this picture, so a tap needs a position as well, counted from zero: on the full
// pack page, 8 to 19, position 2 is product 10.
constexpr char kBuy[] = "button_buy.png";
// The tab pictures ending in 2 belong to tabs that are not open; the open pack tab shows
// `button_shop_gift.png` instead.
constexpr char kPacksTab[] = "button_shop_gift2.png";
constexpr char kItemsTab[] = "button_shop_res2.png";
constexpr char kCoinsTab[] = "button_shop_money2.png";

/// The products or items on the page, in view or not.
std::vector<int> rows() {
    std::vector<int> ids;
    for (const MenuItem* item : findAll<MenuItem>()) {
        if (showsPicture(*item, kBuy)) ids.push_back(item->tag());
    }
    return ids;
}

/// How many pixels of `row`'s picture under a box of window points are lighter than the row's dark ground, as
/// the words and figures drawn on it are.
int lightPixelsUnder(const Sprite& row, const Rect& box) {
    // A pixel counts when the mean of its three channels is above this: (200, 180, 160) has a mean
    // of 180 and counts, an even 170 does not.
    constexpr int kLight = 170;
    constexpr int kOpaque = 128;
    const Picture& picture = row.picture();
    const std::optional<Bitmap> bitmap = picture.image ? loadBitmap(picture.image->path) : std::nullopt;
    // No picture or no readable bitmap gives -1 and not 0, so a caller that expects 0 fails
    // instead of passing without having looked at a pixel.
    if (!bitmap) return -1;
    const Point low = row.toLocal({box.x, box.y});
    const Point high = row.toLocal({box.right(), box.top()});
    const auto column = [&](float x) { return static_cast<int>(picture.area.x + x); };
    const auto line = [&](float y) { return static_cast<int>(picture.area.y + row.height() - y); };
    int light = 0;
    // The box's upper edge gives the first line for the same reason. Both loops are clamped to the
    // bitmap, so a box that reaches past it reads only pixels that exist.
    for (int y = std::max(line(high.y), 0); y < std::min(line(low.y), bitmap->height); ++y) {
        for (int x = std::max(column(low.x), 0); x < std::min(column(high.x), bitmap->width); ++x) {
            const Colour pixel = bitmap->at(x, y);
            if (pixel.a >= kOpaque && (pixel.r + pixel.g + pixel.b) / 3 > kLight) ++light;
        }
    }
    return light;
}

class Shop : public GameTest {
protected:
    // Each call begins the game again before it shows the tab, so a test can call it a second time
    // to start over from whatever save is left.
    void open(int tab, const Driver::ProfileEdit& edit = {}) {
        beginGame(edit);
        show(MainStore::scene(tab));
    }

    /// Opens a page whose only item costs 300, takes 20 off the fatigue and adds 5 to the wits.
    void openWithOneItem(int gold) {
        useResource("data/Appliance.plist", "<plist><array><string>450</string></array></plist>");
        open(StoreTab::Items, [gold](Player& profile) {
            profile.gold = gold;
            // Less than the 20 the item takes away, so a purchase also has to stop at zero: 12 -
            // 20 is saved as 0.000000.
            profile.DataDict.setDecimal(Attribute::Tired, 12);
        });
        // The price is a negative amount of coins. The empty `dark` cell must not turn into a line
        // of the purchase message.
        manager().rewardTable["450"] = {{"coins", "-300"}, {"iq", "5"}, {"dark", ""}, {"tired", "-20"}};
    }

    // Scrolls towards the end of the page until the button can be tapped. The frame limit keeps a
    // button that never comes into reach from hanging the test; the wait for the message then
    // reports it. The message is left open.
    void restorePacks() {
        while (!game.tryTap("button_recover.png") && game.frames() < 10'000) {
            game.drag({320, 300}, {320, 600}, 1);
            game.wait(1);
        }
        game.waitForButton("message_ok");
    }
};

TEST_F(Shop, EveryRowsWordsStandClearOfItsBuyButton) {
    constexpr float kGap = 12;
    // The row's frame, which is lighter than its ground.
    constexpr float kFrame = 12;
    for (const Size window : {Size(640, 960), Size(640, 1136)}) {
        useWindow(window);
        for (const int tab : {StoreTab::Coins, StoreTab::Packs, StoreTab::Items}) {
            open(tab);
            for (const MenuItem* buy : findAll<MenuItem>()) {
                if (!showsPicture(*buy, kBuy)) continue;
                const std::string where =
                    fmt::format("row {} at {} by {}", buy->tag(), window.width, window.height);
                // The button lies two levels below its row's sprite. The cast to a reference
                // throws if that nesting changes, so a wrong node is never measured.
                const auto& row = dynamic_cast<const Sprite&>(*buy->parent()->parent());
                const Rect button = paintedTreeBox(*buy);
                const Rect frame = row.worldBox();
                // From a gap left of the button to the inner edge of the frame. With the button at
                // 500 and the row ending at 600, the column starts at 488 and is 600 - 12 - 500 +
                // 12 = 100 wide, so it ends at 588, just short of the frame.
                const Rect column{button.x - kGap, frame.y + kFrame, frame.right() - kFrame - button.x + kGap,
                                  frame.height - 2 * kFrame};
                EXPECT_EQ(lightPixelsUnder(row, column), 0) << where;
                for (const Label* price : findAll<Label>()) {
                    // Only labels hung directly on this row count; those of other rows are left
                    // out.
                    if (price->parent() == &row) {
                        EXPECT_TRUE(paintsApart(*price, *buy, kGap)) << where;
                    }
                }
            }
        }
    }
}

TEST_F(Shop, SellsCoinsOnceTheSandboxIsAnswered) {
    open(StoreTab::Coins);
    EXPECT_THAT(rows(), ElementsAre(1, 2, 3, 4, 5, 6, 7));
    // The first attempt is cancelled and must leave the starting 3000 alone. The second is
    // accepted and adds 3500, which both the save and the page must show as 6500.
    game.tap(kBuy, 1);
    game.tap("message_cancel");
    EXPECT_EQ(player().gold, 3000);

    game.tap(kBuy, 1);
    game.waitForButton("message_ok");
    EXPECT_TRUE(seesText("nothing is charged"));
    game.tap("message_ok");
    EXPECT_EQ(saved().findInt("gold"), 6500);
    EXPECT_TRUE(seesText("6500"));
    EXPECT_TRUE(seesText("reward 46 golden feathers for every 2.99 plus purchase"));
}

TEST_F(Shop, ASecondBonusReplacesTheFirstAndNoNewTierShowsNone) {
    open(StoreTab::Coins);
    game.pay(1);
    // The first pop-up is still open here, so finding a single one afterwards means it was
    // replaced and not covered.
    game.pay(3);
    EXPECT_THAT(findPictures("bg_pop_1.png"), SizeIs(1));
    EXPECT_TRUE(seesText("reward 116 golden feathers for every 6.99"));
    game.tap("bg_pop_1.png");
    // Paying for product 1 again reaches no tier that was not reached before.
    game.pay(1);
    EXPECT_FALSE(seesPicture("bg_pop_1.png"));
}

TEST_F(Shop, TheBonusPopUpShowsOnlyWithTheBonusJustPaid) {
    open(StoreTab::Packs, [](Player& profile) { profile.buyStoreDance = {"monsterboy"}; });
    game.pay(kBoyPack);
    EXPECT_TRUE(seesText("reward 10 golden feathers for every 0.99 plus purchase"));
    // The pop-up is tapped away first; otherwise the checks below would find the old one.
    game.tap("bg_pop_1.png");
    game.restore(9);
    EXPECT_FALSE(seesPicture("bg_pop_1.png")) << "after a restore";
    game.pay(8);
    EXPECT_FALSE(seesPicture("bg_pop_1.png")) << "after a repeated purchase";
}

TEST_F(Shop, ABoughtPackLeavesThePageAndIsRestoredAfterTheSaveIsLost) {
    open(StoreTab::Packs);
    game.tap(kBuy, 2);
    game.tap("message_ok");
    const auto allButTen = ElementsAre(8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19);
    EXPECT_THAT(rows(), allButTen);

    // Both files go before the game begins again. The full twelve rows below confirm that the
    // purchase was really forgotten, without which the restore would prove nothing.
    for (const char* file : {"ZUD_Default.bin", "ZUD_Default.bin.bac"})
        std::filesystem::remove(director().files().writablePath(file));
    open(StoreTab::Coins);
    game.tap(kPacksTab);
    EXPECT_THAT(rows(), SizeIs(12));
    restorePacks();
    EXPECT_THAT(rows(), allButTen);
    EXPECT_EQ(saved().findInt("noAD"), 1);
    // The restore brings back the pack and its `noAD` flag but no coins: the gold is still what a
    // new profile starts with.
    EXPECT_EQ(saved().findInt("gold"), 3000);
    EXPECT_EQ(game.host().java.countCalls("c2d_pay"), 0);
}

TEST_F(Shop, AGrantedPackTurnsToThePacks) {
    // This flag takes product 12 off the page, and the restore takes 19, which leaves ten of the
    // twelve packs.
    open(StoreTab::Items, [](Player& profile) { profile.aizeer = 1; });
    game.restore(19);
    EXPECT_THAT(rows(), ElementsAre(8, 9, 10, 11, 13, 14, 15, 16, 17, 18));
    EXPECT_TRUE(seesPicture("button_shop_gift.png"));
    EXPECT_TRUE(seesPicture(kItemsTab));
}

TEST_F(Shop, KeepsItsItemsForOneVisit) {
    open(StoreTab::Items);
    const std::vector<int> first = rows();
    game.tap(kCoinsTab);
    game.tap(kItemsTab);
    // Changing tabs within a visit must not draw a new selection.
    EXPECT_EQ(rows(), first);

    std::set<std::size_t> counts;
    // The number of items varies from visit to visit, and the set has to end up with exactly 6, 7,
    // 8 and 9. If the four were equally likely, 40 visits would miss a given one about once in
    // 100,000 runs.
    for (int visit = 0; visit < 40; ++visit) {
        game.wait(1);
        show(MainStore::scene(StoreTab::Items));
        const std::vector<int> items = rows();
        EXPECT_EQ(std::set(items.begin(), items.end()).size(), items.size());
        counts.insert(items.size());
    }
    EXPECT_THAT(counts, ElementsAre(6, 7, 8, 9));
}

TEST_F(Shop, AnItemTakesTheLastCoinsAndChangesTheChild) {
    // Exactly the price, so the purchase must be allowed at 300 and leave 0.
    openWithOneItem(300);
    game.tap(kBuy);
    game.waitForButton("btn_confirm.png");
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"Fatigue: -20", "Wits: +5", "Coins: -300"}));
    EXPECT_FALSE(seesText("Shadow"));
    EXPECT_EQ(saved().findInt("gold"), 0);
    EXPECT_THAT(saved().findMapSS("DataDict"),
                Optional(IsSupersetOf({Pair("tired", "0.000000"), Pair("iq", "5.000000")})));
}

TEST_F(Shop, AFingerThatScrollsAwayAndComesBackBuysNothing) {
    openWithOneItem(3700);
    const Point buy = touchPoint(game.waitForButton(kBuy));
    game.press(buy);
    game.move(buy + Point(0, 110));
    // The finger is let go only 6 points from where it went down, so a check of the end points
    // alone would take this for a tap. The excursion of 110 in between has to cancel it, and the
    // plain tap below shows that the button still works.
    game.move(buy + Point(0, 6));
    game.release();
    game.wait(1);
    EXPECT_FALSE(seesPicture("btn_confirm.png"));
    EXPECT_EQ(player().gold, 3700);
    game.tap(kBuy);
    game.waitForButton("btn_confirm.png");
}

TEST_F(Shop, OneCoinShortLeadsToTheCoinPacks) {
    openWithOneItem(299);
    game.tap(kBuy);
    game.tap("button_yes.png");
    EXPECT_EQ(player().gold, 299);
    EXPECT_EQ(player().attribute(Attribute::Iq), 0);
    // Seven rows are the coin page; the item page here has just one.
    EXPECT_THAT(rows(), SizeIs(7));
    EXPECT_FALSE(seesPicture("bg_pop_1.png"));
}

TEST_F(Shop, PopUpsOutliveTheirPageAndStillCoverTheNextOne) {
    openWithOneItem(300);
    // The gold decides which pop-up comes. The first round spends all 300 and ends in the
    // confirmation; the next two start with 0 coins and get the question that is answered with
    // cancel and then yes.
    for (const char* answer : {"btn_confirm.png", "button_cancel.png", "button_yes.png"}) {
        game.tap(kBuy);
        game.tap(kPacksTab);
        // The pack page has buy buttons of its own, so finding none shows that the pop-up still
        // keeps the finger from them.
        EXPECT_EQ(findButton(kBuy), nullptr);
        game.tap(answer);
        EXPECT_FALSE(seesPicture("bg_pop_1.png"));
        game.tap(kItemsTab);
    }
    EXPECT_EQ(game.host().java.countCalls("c2d_pay"), 0);

    game.tap(kBuy);
    game.tap("button_close.png");
    game.waitForScreen("MainLayer");
    // One more frame runs before the static pointer is checked; it must not outlast the page.
    game.step();
    EXPECT_EQ(MainStore::pMainStore, nullptr);
}

TEST_F(Shop, OffersFreeCoinsWhereTheJavaSideHasThem) {
    open(StoreTab::Coins);
    EXPECT_FALSE(seesPicture("button_shop_sp.png"));
    for (const bool hasWall : {false, true}) {
        game.host().java.answers = {
            {"c2d_canShowQiang", 1}, {"c2d_canshowOw", hasWall}, {"c2d_showWhichQiang", {}}};
        show(MainStore::scene(StoreTab::Coins));
        game.tap(Point(500, 764));
        ASSERT_NE(find<kalibao>(), nullptr);
        EXPECT_EQ(game.tryTap("coin_btn_tast.png"), hasWall);
        // The bool serves as the expected number of calls: none in the first round, one in the
        // second.
        EXPECT_EQ(game.host().java.countCalls("c2d_showWhichQiang"), hasWall);
        game.tap("button_close.png");
        EXPECT_EQ(find<kalibao>(), nullptr);
        EXPECT_EQ(screenName(), "MainStore");
    }
    EXPECT_EQ(game.host().java.countCalls("c2d_pay"), 0);
}

TEST_F(Shop, TheBoyIsBoughtInTheOpeningAndThenChosen) {
    Flight(game, {.boy = true}).playMonths(0);
    // The opening makes one `c2d_pay` call, whereas the pack bought from the store's page above
    // makes none.
    EXPECT_EQ(game.host().java.countCalls("c2d_pay"), 1);
    EXPECT_EQ(saved().findInt("childSex"), kMale);
    EXPECT_EQ(saved().findInt("Ntb"), 1);
}

}  // namespace

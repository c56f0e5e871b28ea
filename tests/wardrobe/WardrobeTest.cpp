/*
 * Plays the wardrobe in the running game: trying on, buying, exchanging and taking off what a
 * child wears. Most tests call `visit` to continue a prepared save and open one shelf, then tap
 * items and compare three things: what the doll shows, what the player's outfit records, and what
 * was paid. `comeBackLater` restarts the game, so what is checked after it has come from the save
 * file. The later tests measure pictures in several window sizes, and the last ones follow the
 * first visit, when an event explains the screen.
 */
#include "avatar/PlayerSprite.h"
#include "avatar/WardrobeLists.h"
#include "pilots/WardrobePilot.h"
#include "shop/Products.h"
#include "tests/support/GameTest.h"

using namespace testing;

namespace {

constexpr int kApronDress = 94;
constexpr int kSailorDress = 60;  // 600 coins, Intellect 8
constexpr int kDungarees = 61;    // 700 coins, Stamina 10
constexpr int kPetalFrock = 51;   // 10 of piece_51
constexpr int kBigBow = 361;      // 300 coins, Manners 4
constexpr int kPixieWings = 407;  // 3 white and 3 blue feathers, 800 coins

class Wardrobe : public GameTest {
protected:
    void visit(int category, const Driver::ProfileEdit& edit = {}) {
        game.continueWith(edit);
        openShelf(game, category);
    }

    void buy(int item) {
        tapItem(game, item);
        game.tap("btn_confirm_s.png");
    }

    void expectNoExchangeAndCancel() {
        // The first back button is the screen's own, which stays within reach.
        MenuItem& cancel = game.waitForButton("btn_back.png", 1);
        // The picture is shown but no button answers to it: the exchange is on display and cannot
        // be pressed.
        EXPECT_TRUE(seesPicture("btn_change.png"));
        EXPECT_FALSE(findButton("btn_change.png"));
        game.tap(cancel);
    }

    /// Kills the game and continues it.
    void comeBackLater() {
        game.restart();
        game.tap("button_continue.png");
        game.waitForScreen("MainLayer");
    }

    static PlayerSprite& doll() { return *find<PlayerSprite>(); }
    // The outfit on record. While an item is only tried on, this still gives the old one and the
    // doll shows the new one.
    static int worn(const char* slot) { return player().nowDressingDict.integer(slot); }

    static std::vector<int> listedItems(bool onlyMarked = false) {
        std::vector<int> items;
        for (const clothMenuItem* button : findAll<clothMenuItem>()) {
            // The arrow marks what the child is wearing; the items keep the order in which the
            // buttons are found.
            if (!onlyMarked || button->getArrow()) items.push_back(button->getID());
        }
        return items;
    }
    static std::vector<int> markedItems() { return listedItems(true); }
};

TEST_F(Wardrobe, AnOutfitIsTriedOnCancelledBoughtAndStillWornAfterARestart) {
    // Just the price of the dress, so that 0 coins are left after it is bought.
    visit(WardrobeCategory::Clothes, [](Player& profile) { profile.gold = 600; });
    const int iq = player().attribute(Attribute::Iq);
    tapItem(game, kSailorDress);
    EXPECT_EQ(doll().dressId, kSailorDress);
    // Trying on changes the doll and not the record.
    EXPECT_EQ(worn(OutfitSlot::Clothes), kApronDress);
    game.tap("btn_cancel_s.png");
    EXPECT_EQ(doll().dressId, kApronDress);
    EXPECT_EQ(player().gold, 600);
    EXPECT_FALSE(seesText("Sailor Dress"));

    buy(kSailorDress);
    EXPECT_THAT(markedItems(), ElementsAre(kSailorDress));
    EXPECT_TRUE(seesText("Sailor Dress"));
    comeBackLater();
    EXPECT_EQ(doll().dressId, kSailorDress);
    EXPECT_EQ(player().gold, 0);
    EXPECT_EQ(player().attribute(Attribute::Iq), iq + 8);
    EXPECT_EQ(player().missionDict.integer("buycloth"), 1);

    openShelf(game, WardrobeCategory::Clothes);
    tapItem(game, kApronDress);
    // Changing back to the old dress takes the 8 points of Intellect away again.
    EXPECT_EQ(player().attribute(Attribute::Iq), iq);
    // The dress is owned by now, so a tap puts it on without a question, although no coins are
    // left.
    tapItem(game, kSailorDress);
    EXPECT_EQ(worn(OutfitSlot::Clothes), kSailorDress);
}

TEST_F(Wardrobe, WithTooFewCoinsNothingIsBoughtAndTheBackKeyLeavesOverThePopUp) {
    // One coin short of the price of 700.
    visit(WardrobeCategory::Clothes, [](Player& profile) { profile.gold = 699; });
    buy(kDungarees);
    EXPECT_TRUE(seesText("not enough coins"));
    game.tap("button_gotit.png");
    // The notice closes, but the pop-up of the item is still open below it. The back key then
    // leaves the whole screen, and the dress that was tried on is gone from the doll.
    game.waitForButton("btn_confirm_s.png");
    game.back();
    game.waitForScreen("MainLayer");
    EXPECT_EQ(doll().dressId, kApronDress);
    EXPECT_EQ(player().gold, 699);
    EXPECT_FALSE(player().ownedClothes().contains(std::to_string(kDungarees)));
}

TEST_F(Wardrobe, AHeadDressPutOnAndTakenOffLeavesTheAttributesAsTheyWere) {
    visit(WardrobeCategory::HeadDress);
    const int manners = player().attribute(Attribute::Raise);
    buy(kBigBow);
    EXPECT_EQ(player().attribute(Attribute::Raise), manners + 4);
    EXPECT_TRUE(seesPicture("head_361.png"));
    // A second tap on a head dress that is worn takes it off, and the bonus goes with it.
    tapItem(game, kBigBow);
    EXPECT_FALSE(seesPicture("head_361.png"));
    EXPECT_THAT(markedItems(), IsEmpty());
    comeBackLater();
    EXPECT_EQ(worn(OutfitSlot::HeadDress), 0);
    EXPECT_EQ(player().attribute(Attribute::Raise), manners);
}

TEST_F(Wardrobe, AGirlsFrontAndBackHairAreChosenSeparately) {
    visit(WardrobeCategory::Hair);
    buy(330);
    // The new front hair leaves the old back hair, 119, in place; buying 335 then replaces only
    // that.
    EXPECT_THAT(markedItems(), ElementsAre(330, 119));
    buy(335);
    EXPECT_THAT(markedItems(), ElementsAre(330, 335));
    EXPECT_EQ(worn(OutfitSlot::HairTop), 330);
    EXPECT_EQ(worn(OutfitSlot::HairBack), 335);
}

TEST_F(Wardrobe, PacksAddToTheShelvesOfTheChildsSexAndAge) {
    const auto olderBoy = [](Player& profile) {
        profile.childSex = kMale;
        profile.age = 14;
    };
    visit(WardrobeCategory::HeadDress, olderBoy);
    EXPECT_THAT(listedItems(), ElementsAre(375, 376, 377, 378, 379));
    game.back();
    openShelf(game, WardrobeCategory::Eyes);
    // The count before the packs; one of the eyes they add is put on further down.
    EXPECT_THAT(listedItems(), SizeIs(4));
    game.back();

    // Done between two visits, so the shelf is opened again to show what the packs add.
    for (const Product& product : allProducts()) product.unlock(player());
    openShelf(game, WardrobeCategory::HeadDress);
    // The items of the packs follow the ones that were there before.
    EXPECT_THAT(listedItems(), ElementsAre(375, 376, 377, 378, 379, 160, 161, 162, 425, 426));
    tapItem(game, 426);
    // Items from a pack are worn at the first tap, without being bought.
    EXPECT_EQ(worn(OutfitSlot::HeadDress), 426);
    game.back();
    openShelf(game, WardrobeCategory::Eyes);
    tapItem(game, 10);
    EXPECT_THAT(markedItems(), ElementsAre(10));
    comeBackLater();
    EXPECT_TRUE(seesPicture("emote_1_2_1a_10.png"));
}

TEST_F(Wardrobe, EnoughPiecesBuildAnOutfitAndAreNotUsedUp) {
    // One piece short of the ten that the dress needs.
    visit(WardrobeCategory::Clothes, [](Player& profile) { profile.PieceDict.set("piece_51", 9); });
    const int glamour = player().attribute(Attribute::Glamour);
    tapItem(game, kPetalFrock);
    expectNoExchangeAndCancel();
    EXPECT_EQ(doll().dressId, kApronDress);
    // Trying on gives no Glamour, whether or not the exchange is possible.
    EXPECT_EQ(player().attribute(Attribute::Glamour), glamour);

    player().PieceDict.add("piece_51", 1);
    tapItem(game, kPetalFrock);
    game.tap("btn_change.png");
    // The dress is owned after the exchange, so this tap opens no pop-up.
    tapItem(game, kPetalFrock);
    EXPECT_FALSE(seesPicture("object_pop2.png"));
    comeBackLater();
    EXPECT_EQ(doll().dressId, kPetalFrock);
    // The pieces are only counted, not spent: all ten are still there.
    EXPECT_EQ(player().PieceDict.integer("piece_51"), 10);
    EXPECT_EQ(player().attribute(Attribute::Glamour), glamour + 20);
}

TEST_F(Wardrobe, WingsTakeTheirFeathersAndCoins) {
    visit(WardrobeCategory::Wings, [](Player& profile) {
        profile.gold = 1000;
        // Coins and white feathers are enough, but there are no blue ones, and that alone stops
        // the exchange.
        profile.FeathersDict.set(Feather::White, 5);
    });
    tapItem(game, kPixieWings);
    expectNoExchangeAndCancel();
    EXPECT_EQ(doll().wingId, 0);

    player().FeathersDict.set(Feather::Blue, 3);
    tapItem(game, kPixieWings);
    game.tap("btn_change.png");
    comeBackLater();
    EXPECT_EQ(doll().wingId, kPixieWings);
    // What is left is 1000 - 800 coins, 5 - 3 white feathers and 3 - 3 blue ones.
    EXPECT_EQ(player().gold, 200);
    EXPECT_EQ(player().FeathersDict.integer(Feather::White), 2);
    EXPECT_EQ(player().FeathersDict.integer(Feather::Blue), 0);
}

TEST_F(Wardrobe, AnItemWithoutItsRowCannotBeExchanged) {
    for (const auto& [category, item, table] :
         {std::tuple{WardrobeCategory::Clothes, kPetalFrock, "piece.csv"},
          {WardrobeCategory::Wings, kPixieWings, "wing.csv"}}) {
        visit(category);
        // Emptied when the shelf is already open, so it is the tap that misses the row. This is
        // done anew in each round, after `visit` has continued the game.
        manager().pieceRows.clear();
        manager().wingRows.clear();
        tapItem(game, item);
        // Exactly one error is expected, which names the table and the item. Taking it also keeps
        // the fixture from failing at the end of the test.
        EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr(table), HasSubstr(std::to_string(item)))));
        EXPECT_FALSE(seesPicture("btn_change.png"));
        EXPECT_THAT(markedItems(), Not(Contains(item)));
    }
}

TEST_F(Wardrobe, WhatAnExchangeItemWouldBringStandsClearOfItsPopUpAndOfTheShelf) {
    for (const Size window : {Size(640, 960), Size(640, 1136), Size(768, 1024)}) {
        // Restarts the game, so it has to come before `visit`.
        useWindow(window);
        for (const auto& [category, item] :
             {std::pair{WardrobeCategory::Clothes, kPetalFrock}, {WardrobeCategory::Wings, kPixieWings}}) {
            const std::string where = fmt::format("item {} at {} by {}", item, window.width, window.height);
            visit(category);
            tapItem(game, item);
            game.wait(0.4f);
            std::vector<const Node*> others;
            for (const char* picture : {"object_pop2.png", "bg_wardrobe.png"}) {
                const std::vector<Node*> shown = findPictures(picture);
                // Stops the test unless there is exactly one, since `front` needs a picture and a
                // second one would go unmeasured.
                ASSERT_EQ(shown.size(), 1u) << picture << ", " << where;
                others.push_back(shown.front());
            }
            for (const clothMenuItem* button : findAll<clothMenuItem>()) {
                // Buttons that show nothing, such as those outside the visible part of the shelf,
                // are left out, as nothing can touch them.
                if (!button->shownBox().empty()) others.push_back(button);
            }
            const std::vector<Node*> tiles = findPictures("blank.png");
            ASSERT_EQ(tiles.size(), 2u) << where;
            EXPECT_TRUE(paintsApart(*tiles.front(), *tiles.back())) << where;
            for (const Node* tile : tiles) {
                for (const Node* other : others) EXPECT_TRUE(paintsApart(*tile, *other)) << where;
                // Cutting a box to the window leaves it unchanged only if it lies wholly inside.
                EXPECT_TRUE(Rect({}, windowSize()).intersection(paintedTreeBox(*tile)) ==
                            paintedTreeBox(*tile))
                    << "a tile leaves the window, " << where;
            }
            game.back();
        }
    }
}

TEST_F(Wardrobe, EveryWingStandsWholeOnTheTryOnScreen) {
    for (const Size window : {Size(640, 960), Size(640, 1136), Size(768, 1024), Size(1536, 2048)}) {
        useWindow(window);
        for (const auto& [sex, age] : {std::pair{kFemale, 12}, {kFemale, 14}, {kMale, 12}, {kMale, 14}}) {
            visit(WardrobeCategory::Wings, [sex, age](Player& profile) {
                profile.childSex = sex;
                profile.age = age;
            });
            const Rect screen({}, windowSize());
            // Goes through every wing listed for this age group and puts it straight on the doll,
            // so nothing has to be owned or paid for.
            for (const std::string& wing :
                 WardrobeLists(player().getAgeGroup()).items(OutfitSlot::Wing, Offer::Wings)) {
                doll().setWing(toInt(wing));
                // Each wing is made of two pictures, and both have to be among the doll's parts.
                for (const std::string& picture :
                     {"piece/wing_" + wing + ".png", "piece/wing_" + wing + "_b.png"}) {
                    // The glow is looked for among the doll's parts, since it fades out now and then.
                    const auto part = std::ranges::find(doll().children(), picture, &Node::pictureName);
                    // Must stop the test here, because the line below reads through `part`.
                    ASSERT_NE(part, doll().children().end()) << picture;
                    // Measures only pixels that can be seen, so an empty margin of the picture may
                    // reach past the window.
                    const Rect seen = seenBox(dynamic_cast<const Sprite&>(**part));
                    EXPECT_FALSE(seen.empty()) << picture;
                    EXPECT_TRUE(seen.x >= 0 && seen.y >= 0 && seen.right() <= screen.right() &&
                                seen.top() <= screen.top())
                        << picture << " of a " << (sex == kMale ? "boy" : "girl") << " of " << age << " at "
                        << window.width << " by " << window.height << " reaches (" << seen.x << ", " << seen.y
                        << ") to (" << seen.right() << ", " << seen.top() << ")";
                }
            }
        }
    }
}

TEST_F(Wardrobe, TheShelfTakesNoTapWhileTheFirstVisitIsExplained) {
    // Taking event 2 off the list of seen events makes this count as the first visit.
    visit(WardrobeCategory::Clothes, [](Player& profile) { std::erase(profile.eventArray, "2"); });
    const clothMenuItem& dress = itemButton(kSailorDress);
    // Taps the bare point where the dress is, since the event in front keeps the button itself out
    // of reach.
    game.tap(dress.toWorld(dress.middle()));
    ASSERT_TRUE(Driver::frontEvent());
    EXPECT_EQ(doll().dressId, kApronDress);
    EXPECT_FALSE(seesPicture("btn_confirm_s.png"));
}

TEST_F(Wardrobe, ATapOnTheFirstVisitsSpeechOverTheBackButtonGoesOnWithTheSpeech) {
    visit(WardrobeCategory::Clothes, [](Player& profile) { std::erase(profile.eventArray, "2"); });
    game.wait(0.5f);
    game.tap({80, 137});  // The back button, under the bubble.
    game.wait(1);
    // The tap went to the speech and not to the button under it: the screen is the same, and the
    // text has moved on.
    EXPECT_EQ(screenName(), "clothesLayer");
    EXPECT_TRUE(seesText("Clothes change what a child is good at"));
    game.skipEvents();
    game.tap("btn_back.png");
    game.waitForScreen("MainLayer");
}

TEST_F(Wardrobe, ATouchBesideTheShelfLeavesExceptOnTheFirstVisit) {
    const Point beside{60, 700};
    visit(WardrobeCategory::Clothes, [](Player& profile) { std::erase(profile.eventArray, "2"); });
    ASSERT_TRUE(Driver::frontEvent());
    game.skipEvents();
    // The event is over, but this still is the first visit, so the touch must not leave. The wait
    // gives a wrong change of screen time to show.
    game.tap(beside);
    game.wait(2);
    EXPECT_EQ(screenName(), "clothesLayer");

    game.tap("btn_back.png");
    // Comes in again from the main screen, which makes this the second visit; the same touch now
    // leaves.
    game.tap("button_main_231.png");
    game.waitForScreen("clothesLayer");
    game.wait(1);
    game.tap(beside);
    game.waitForScreen("MainLayer");
}

}  // namespace

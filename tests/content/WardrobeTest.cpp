/*
 * Walks through the wardrobe lists by rack and offer and checks that each item can be drawn, named
 * and obtained. All products are unlocked first, so what the player then owns tells bought and
 * default items from the rest. A last test draws gift boxes under many month plans and expects
 * each piece to turn up.
 */
#include "avatar/WardrobeLists.h"
#include "core/DaxUtils.h"
#include "month/GiftBoxes.h"
#include "shop/Products.h"
#include "tests/content/ContentTest.h"
#include "wardrobe/clothesLayer.h"
#include "widgets/Labels.h"

using namespace testing;

namespace {

constexpr float kRoomOnBadge = 154;
constexpr float kRoomForWingWord = 95;

struct Rack {
    const char* slot;
    int category;
    const char* picturePrefix;
};
// Both hair slots share one category and one picture folder, but their lists are walked
// separately.
constexpr Rack kRacks[] = {{OutfitSlot::Clothes, WardrobeCategory::Clothes, "cloth/cloth_"},
                           {OutfitSlot::HairTop, WardrobeCategory::Hair, "toufa/toufa_"},
                           {OutfitSlot::HairBack, WardrobeCategory::Hair, "toufa/toufa_"},
                           {OutfitSlot::HeadDress, WardrobeCategory::HeadDress, "head/head_"},
                           {OutfitSlot::Wing, WardrobeCategory::Wings, "piece/wing_"}};

// Measures a real label, so the limits depend on the font and the size used here and must be
// looked at again if either changes.
float widthOf(const std::string& name) {
    return boldLabel(name, 22, Colour::white)->width();
}

void expectPicture(const std::string& file) {
    EXPECT_TRUE(Picture::hasFile(file)) << file;
}

void checkName(const Rack& rack, const std::string& name) {
    EXPECT_THAT(name, Not(IsEmpty()));
    EXPECT_LE(widthOf(name), kRoomOnBadge) << name;
    // Wings must also fit word by word: each word gets 95, while the whole name may take up to
    // 154.
    if (rack.category != WardrobeCategory::Wings) return;
    for (const std::string& word : DaxUtils::split(name, " "))
        EXPECT_LE(widthOf(word), kRoomForWingWord) << word;
}

void checkExchange(const GameManager& manager, const Rack& rack, int item) {
    const auto cost = exchangeCost(manager, rack.slot, item);
    // A failed ASSERT leaves only this helper; the caller goes on with the next item. It also
    // guards the reads of *cost below.
    ASSERT_TRUE(cost);
    EXPECT_THAT(*cost, SizeIs(AllOf(Ge(1u), Le(3u))));
    if (rack.category == WardrobeCategory::Wings)
        return expectPicture(fmt::format("piece/wing_{}_b.png", item));
    // Outside the wings, only the first entry of the cost has its amount and picture checked.
    EXPECT_THAT(cost->front().needed, AnyOf(10, 20));
    expectPicture(fmt::format("piece/{}.png", cost->front().key));
}

TEST_P(ContentTest, EveryWardrobeItemHasItsPicturesANameThatFitsAndAWayToGetIt) {
    const WardrobeLists lists(player().getAgeGroup());
    // Must come before the ownership checks below, which take the items offered as Iap to be
    // owned.
    for (const Product& product : allProducts()) product.unlock(player());
    for (const Rack& rack : kRacks) {
        for (const Offer offer : {Offer::Normal, Offer::Iap, Offer::Piece, Offer::Wings}) {
            for (const std::string& item : lists.items(rack.slot, offer)) {
                SCOPED_TRACE(item);
                expectPicture(fmt::format("{}{}.png", rack.picturePrefix, item));
                expectPicture(clothesLayer::iconOf(rack.category, toInt(item)));
                const TextDict row = manager().readFromReward(item);
                checkName(rack, row.text("name"));
                // The two sides must agree in both directions: an Iap item or the slot's default
                // is owned, and nothing else is.
                EXPECT_EQ(player().ownedClothes().contains(item),
                          offer == Offer::Iap || toInt(item) == lists.defaultItem(rack.slot));
                // A negative coin value is a price, and exactly the normal items not yet owned
                // carry one. A default item is owned, so it must have none.
                EXPECT_EQ(row.integer(kCoins) < 0,
                          offer == Offer::Normal && !player().ownedClothes().contains(item));
                if (lists.isExchangeItem(item)) checkExchange(manager(), rack, toInt(item));
            }
        }
    }
    const TextList eyes = lists.listed(WardrobeCategory::Eyes);
    EXPECT_THAT(eyes, SizeIs(kEyeStyles));
    for (const std::string& style : eyes)
        expectPicture(clothesLayer::iconOf(WardrobeCategory::Eyes, toInt(style)));
}

TEST_P(ContentTest, TheGiftBoxesOfSomePlanHoldEveryPiece) {
    constexpr int kMonthsPerPlan = 50;
    std::set<std::string> found;
    for (const int activity : {1, 5, 9, 13, 17, 21, 25, 33, 35}) {
        // One activity fills all weeks of a plan, so pieces that only that activity gives have the
        // best chance to appear.
        for (int week = 0; week < kWeeksPerMonth; ++week) manager().monthPlan[week] = activity;
        for (int month = 0; month < kMonthsPerPlan; ++month) {
            // Time moves on between draws, so that a choice that depends on the clock can differ.
            // Nine plans of 50 months give 450 draws.
            game.wait(1);
            for (const std::string& content : GiftBoxes().choosesPieces()) found.insert(content);
        }
    }
    for (const TextDict& piece : manager().pieceRows) EXPECT_THAT(found, Contains(piece.text("key")));
}

}  // namespace

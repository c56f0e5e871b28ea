/*
 * Checks the shop's data against the rules the game relies on: products, shop items and missions.
 * Products are unlocked on the running player and the clothes they add are looked up in the
 * wardrobe lists. Missions are claimed one after another through fresh boards, so each claim
 * decides what the next board shows.
 */
#include "avatar/WardrobeLists.h"
#include "core/Resources.h"
#include "shop/Products.h"
#include "shop/gametask.h"
#include "tests/content/ContentTest.h"

using namespace testing;

namespace {

bool hasRow(std::string_view id) {
    return director().files().exists(KaPoint::LP(fmt::format("store/shop_btn_{}.png", id)));
}

bool isWearable(std::string_view item) {
    // An item counts if it is valid for either age group, whatever the age of the running child.
    // Wings are not among the slots tried.
    for (const int ageGroup : {1, 2}) {
        for (const char* slot :
             {OutfitSlot::Clothes, OutfitSlot::HeadDress, OutfitSlot::HairTop, OutfitSlot::HairBack}) {
            if (WardrobeLists(ageGroup).isValid(slot, item)) return true;
        }
    }
    return false;
}

TEST_P(ContentTest, EveryProductHasARowAndAPriceAndItsItemsCanBeWorn) {
    for (const Product& product : allProducts()) {
        SCOPED_TRACE(product.index);
        EXPECT_TRUE(hasRow(std::to_string(product.index)));
        EXPECT_GT(toFloat(manager().bridge->c2d_get_price(product.index)), 0);
        // Emptied for each product, so that only its own clothes are judged. A product that adds
        // none passes, as Each holds for an empty list.
        player().ownedClothes().clear();
        product.unlock(player());
        EXPECT_THAT(player().ownedClothes(), Each(Truly(isWearable)));
    }
}

TEST_P(ContentTest, EveryShopItemHasARowAPriceAndEffectsThatFitItsReceipt) {
    const TextList items = propertyList("data/Appliance.plist").texts();
    EXPECT_GE(items.size(), 12u);
    for (const std::string& item : items) {
        SCOPED_TRACE(item);
        EXPECT_TRUE(hasRow(item));
        const TextDict reward = manager().readFromReward(item);
        // A price is a negative change of coins.
        EXPECT_LT(reward.integer(kCoins), 0);
        const auto changes = [&](const char* key) { return reward.integer(key) != 0; };
        EXPECT_THAT(std::ranges::count_if(kAttributes, changes), AnyOf(1, 2));
    }
}

TEST_P(ContentTest, EveryMissionCanBeMetAndItsWordsFitItsRow) {
    constexpr int kMissions = 17;
    constexpr float kRoomForName = 290;
    for (const int event : scriptIds()) player().eventArray.addOnce(event);
    // Seen events, high attributes, unlocked products, one bought garment and plenty of gold are
    // set up first, so that no mission is left waiting for its condition.
    for (const char* key : kAttributes) player().DataDict.set(key, 999);
    for (const Product& product : allProducts()) product.unlock(player());
    player().missionDict.set("buycloth", 1);
    player().gold = 100'000;
    for (int claimed = 0; claimed < kMissions; ++claimed) {
        const auto board = make<gametask>();
        // Stops the test here if no mission is open, since front() needs a list that is not empty.
        ASSERT_TRUE(board->DetectionMisson());
        const Mission& mission = board->missionArr.front();
        EXPECT_LE(Label::create(mission.name, {.size = 30})->width(), kRoomForName) << mission.name;
        EXPECT_THAT(mission.detail, Not(IsEmpty()));
        EXPECT_GT(toInt(mission.gold), 0);
        mission.claim(player());
    }
    // After 17 claims nothing may be open, so a mission added to the data makes this fail until
    // kMissions is raised.
    EXPECT_FALSE(make<gametask>()->hasOpenMissions());
}

}  // namespace

/*
 * Pays for, restores and redeems products, then compares what the save file holds with what the
 * product should grant. begin sets up a new world with a fixed price, held reads the file back as
 * Holdings counted from that start, spent gives the money noted, and takeHeard gives the
 * announcements since it was last called. held needs begin first, because begin notes how long the
 * clothes lists were. Coin packs pay every time, while the packs in kPacks are granted once and
 * can be restored.
 */
#include <climits>
#include <filesystem>

#include "engine/data/UserDefaults.h"
#include "shop/Purchases.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Texts = std::vector<std::string>;

/// What the save file holds of all that a product can grant, counted from a new world.
struct Holdings {
    int coins = 0;
    int golden = 0;
    int white = 0;
    /// Pack ids, then flags.
    Texts owned;
    Texts girlItems;
    Texts boyItems;

    bool operator==(const Holdings&) const = default;
};

// GoogleTest finds this by its name and argument, and prints the fields instead of raw bytes when
// a comparison fails.
void PrintTo(const Holdings& held, std::ostream* out) {
    *out << testing::PrintToString(
        std::tie(held.coins, held.golden, held.white, held.owned, held.girlItems, held.boyItems));
}

// Both ends are included: ids(148, 154, 151) gives 148, 149, 150, 152, 153 and 154. With except
// left at 0, a range that starts above 0 is complete.
Texts ids(int first, int last, int except = 0) {
    Texts list;
    for (int id = first; id <= last; ++id) {
        if (id != except) list.push_back(std::to_string(id));
    }
    return list;
}

class Purchase : public GameTest {
protected:
    /// Starts a new world in which everything costs 1.5, and listens for what is announced.
    void begin(bool withBonus = false) {
        // The folder goes first, since beginGame alone would keep what the world already owns.
        std::filesystem::remove_all(saveFolder());
        beginGame();
        game.host().java.answers = {{"everyDayPopBoxOnOff", withBonus}, {"c2d_get_price", "1.5 crowns"}};
        girlItemsAtFirst = player().clothesArray.size();
        boyItemsAtFirst = player().clothesArrayBoy.size();
        heard.clear();
        for (const char* name : {"fullTips", "refreshIap", "showTVOver"}) {
            // The observers are set on the scene that is current now, so this has to come after
            // beginGame.
            director().scene()->observe(name, [this, name] { heard += name; });
        }
    }

    // Reads the file and not the running player, so a grant that was not saved does not show up.
    Holdings held() const {
        const ZelUserDefault file = saved();
        auto feathers = file.findMapSS("FeathersDict").value();
        const Texts girl = file.findVectorString("clothesArray").value();
        const Texts boy = file.findVectorString("clothesArrayBoy").value();
        Texts owned = file.findVectorString("buyStoreDance").value();
        // The order here fixes the order of the flags in the expected lists, behind the pack ids.
        for (const char* flag : {"noAD", "aizeer", "packa", "packb", "Ntb"}) {
            if (file.findInt(flag) == 1) owned.push_back(flag);
        }
        // Takes off the 3000 coins of a new game and the clothes owned at first. This relies on
        // new clothes being added at the end of the lists.
        return {file.findInt("gold").value() - 3000,
                toInt(feathers["gold"]),
                toInt(feathers["white"]),
                owned,
                {girl.begin() + girlItemsAtFirst, girl.end()},
                {boy.begin() + boyItemsAtFirst, boy.end()}};
    }

    static std::string spent() { return saved().findString("IAPPrice").value(); }
    // Empties the record, so that the next check sees later announcements alone. Names are joined
    // without a gap: two of fullTips read "fullTipsfullTips".
    std::string takeHeard() { return std::exchange(heard, {}); }

private:
    std::string heard;
    std::size_t girlItemsAtFirst = 0;
    std::size_t boyItemsAtFirst = 0;
};

TEST_F(Purchase, CoinPacksPayEveryTimeAndAreNeverRestored) {
    const int packs[][3] = {{1, 1000, 1},   {2, 3500, 3},   {3, 9000, 7},    {4, 15000, 10},
                            {5, 25000, 15}, {6, 60000, 30}, {7, 1000000, 90}};
    for (const auto [product, coins, feathers] : packs) {
        SCOPED_TRACE(product);
        begin();
        game.pay(product);
        EXPECT_EQ(held(), (Holdings{coins, feathers}));
        game.pay(product);
        game.restore(product);
        EXPECT_THAT(takeErrors(),
                    ElementsAre(fmt::format(
                        "crestorepay({}) was ignored, because the game sells no such pack", product)));
        EXPECT_EQ(held(), (Holdings{2 * coins, 2 * feathers}));
        // Two payments of 1.5; the restore adds nothing.
        EXPECT_EQ(spent(), "3.000000");
        EXPECT_EQ(takeHeard(), "fullTipsfullTips");
    }
}

struct Pack {
    int product;
    Holdings grant;
    // What is announced by the first payment or restore, and below it by a second one of the same
    // pack.
    const char* firstNews = "refreshIap";
    const char* repeatNews = "refreshIap";
    // Golden feathers that a second payment still brings. They are not clothes or flags, so a
    // restore never adds them.
    int repeatFeathers = 0;
};

const Pack kPacks[] = {
    {8, {5000, 7, 0, {"monsterboy"}, {}, ids(139, 146)}},
    {9, {5000, 7, 0, {"monstergirl"}, ids(131, 138)}},
    {10, {10000, 10, 0, {"gifthead", "noAD"}, ids(148, 154, 151), ids(156, 162, 159)}},
    {11, {5000, 10, 0, {"eye"}}, "refreshIap", ""},
    {12, {10000, 15, 0, {"aizeer"}}, "", ""},
    {13, {10000, 10, 0, {"gongboy"}, {}, ids(387, 396)}},
    {14, {10000, 10, 0, {"gonggirl"}, ids(397, 406)}},
    {15, {5000, 10, 0, {"RMBhair"}, ids(219, 326), ids(165, 218)}},
    {16, {10000, 15, 0, {"mojingling", "packb"}}},
    {17, {50000, 15, 0, {"guangan", "packa"}}},
    {18, {5000, 8, 0, {"RMBhat"}, ids(427, 435), ids(422, 426)}, "refreshIap", "refreshIap", 1},
    {19, {10000, 1, 20, {"Ntb"}}, "refreshIap", ""},
};

TEST_F(Purchase, PacksPayOnce) {
    // A copy, because the expected grant is changed below while the next test reads the same
    // table.
    for (Pack pack : kPacks) {
        SCOPED_TRACE(pack.product);
        begin();
        game.pay(pack.product);
        EXPECT_EQ(held(), pack.grant);
        EXPECT_EQ(takeHeard(), pack.firstNews);
        // The comparison gives 1 for product 10 and 0 for the others, so the call must come
        // exactly once or not at all.
        EXPECT_EQ(game.host().java.countCalls("c2d_hideAd"), pack.product == 10);

        game.pay(pack.product);
        // Product 18 goes from 8 golden feathers to 9; for the others this adds 0.
        pack.grant.golden += pack.repeatFeathers;
        EXPECT_EQ(held(), pack.grant);
        EXPECT_EQ(takeHeard(), pack.repeatNews);
        // The second payment is not added to the money noted.
        EXPECT_EQ(spent(), "1.500000");
    }
}

TEST_F(Purchase, RestoredPacksComeWithoutCoinsOrFeathers) {
    for (Pack pack : kPacks) {
        SCOPED_TRACE(pack.product);
        begin();
        pack.grant.coins = pack.grant.golden = pack.grant.white = 0;
        for (const char* news : {pack.firstNews, pack.repeatNews}) {
            game.restore(pack.product);
            EXPECT_EQ(held(), pack.grant);
            EXPECT_EQ(takeHeard(), news);
        }
        // Still the text of a new game: a sum written by a payment would have six decimals.
        EXPECT_EQ(spent(), "0");
    }
}

TEST_F(Purchase, OnlySomeOwnedPacksAreFilledAgainByARestore) {
    begin();
    // Both packs are owned without their clothes. The restore of 8 fills them in again, while that
    // of 13 adds none of its ids 387 to 396.
    player().buyStoreDance = {"monsterboy", "gongboy"};
    game.restore(13);
    game.restore(8);
    EXPECT_EQ(held().boyItems, ids(139, 146));
}

TEST_F(Purchase, OtherNumbersGrantNothingAndAreLoggedWithTheirNumber) {
    begin();
    for (const int number : {0, 20, -1, 1000, INT_MAX, INT_MIN}) {
        game.pay(number);
        game.restore(number);
        const std::string ignored = fmt::format("({}) was ignored, because the game sells no such ", number);
        EXPECT_THAT(takeErrors(),
                    ElementsAre("cpay" + ignored + "product", "crestorepay" + ignored + "pack"));
    }
    // The roles differ for this number: cpay ignores it and logs an error, while crestorepay
    // accepts it and announces showTVOver.
    game.pay(Purchases::kVideoOver);
    game.restore(Purchases::kVideoOver);
    EXPECT_THAT(takeErrors(), ElementsAre("cpay(9090) was ignored, because the game sells no such product"));
    // Ignored numbers need not save anything, so the running player is written out here; otherwise
    // held could miss a change.
    player().saveProfile();
    EXPECT_EQ(held(), Holdings());
    EXPECT_EQ(spent(), "0");
    EXPECT_EQ(takeHeard(), "showTVOver");
}

TEST_F(Purchase, TheBonusIsSavedWithThePurchaseThatEarnsIt) {
    begin(true);
    game.pay(19);
    // One feather comes with product 19 and ten are the bonus. The next payment adds 1 of its own
    // and a bonus of 36, which makes 48.
    EXPECT_EQ(held().golden, 1 + 10);
    game.pay(1);
    EXPECT_EQ(held().golden, 1 + 10 + 1 + 36);
    EXPECT_EQ(manager().lastBonusFeathers, 0);
}

TEST_F(Purchase, WithNoGameUnderWayOnlyTheWorldIsWritten) {
    game.waitForScreen("BeginScene");
    game.pay(19);
    game.restart();
    // The purchase must reach the world without creating a saved game.
    EXPECT_FALSE(Player::hasSavedGame());
    EXPECT_EQ(player().Ntb, 1);

    game.prepareSave([](Player& profile) { profile.years = 3; });
    game.waitForScreen("BeginScene");
    game.pay(1);
    game.tap("button_newgame.png");
    game.tap("button_yes.png");
    // A new game has begun here, but the old one is still in the file. The restore and the gift
    // code must leave its years and name alone.
    game.waitForScreen("CGlayer");
    game.restore(17);
    game.redeem(5);
    EXPECT_EQ(saved().findInt("years"), 3);
    EXPECT_EQ(saved().findString("name"), "Savra");
    // The 10000 coins of product 19 count although no game existed then, and product 1 adds 1000
    // and the code 5. The restore of 17 brings its flag but no coins.
    EXPECT_EQ(saved().findInt("gold"), 3000 + 10000 + 1000 + 5);
    EXPECT_EQ(saved().findInt("packa"), 1);
}

TEST_F(Purchase, AGiftCodeCannotOverflowTheCoins) {
    begin();
    game.redeem(INT_MAX);
    // The sum stops at the largest int, although 3000 coins were there before.
    EXPECT_EQ(saved().findInt("gold"), INT_MAX);
}

TEST_F(Purchase, NeitherAGiftCodeNorAPriceTakesAnythingAway) {
    begin();
    for (const int coins : {0, -1, INT_MIN}) game.redeem(coins);
    game.host().java.answers["c2d_get_price"] = "-1000";
    game.pay(1);
    EXPECT_EQ(held().coins, 1000);
    // The negative price counts as 0 and the product is still granted.
    EXPECT_EQ(spent(), "0.000000");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("for 0 coins"), HasSubstr("for -1 coins"),
                                          HasSubstr("for -2147483648 coins"), HasSubstr("\"-1000\"")));
}

TEST_F(Purchase, AVisitToTheReviewPageIsRemembered) {
    Purchases::comment();
    game.restart();
    // The default passed is true, so false can only come from a stored value.
    EXPECT_FALSE(director().userDefaults().getBool("cantalk_y", true));
}

}  // namespace

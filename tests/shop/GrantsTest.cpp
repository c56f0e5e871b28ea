#include <filesystem>

#include "pilots/MinigamePilots.h"
#include "tests/support/GameTest.h"

namespace {

/// All that a grant can add to the world.
auto holdings(const Player& player) {
    return std::tuple(player.gold, player.FeathersDict, player.PieceDict, player.weixinArray,
                      player.nomoveTask, player.taskArray, player.DayRewardNum, player.additionGift);
}

/// A way to be given something, from the title of a launch on a new save.
struct Grant {
    const char* name;
    Driver::ProfileEdit save;
    std::function<void(Driver&)> earn;
};

void shareTheFirstPicture(Driver& game) {
    game.tap("button_album.png");
    game.tap("cg_701s.png");
    game.tap("button_facebook.png");
}

void catchDecemberParcels(Driver& game) {
    game.tap("button_continue.png");
    game.tap("sum_pop_2.png");
    const auto catchUntilTheEnd = [&] {
        catchParcel(game);
        return seesPicture("btn_confirm.png");
    };
    game.waitUntil(catchUntilTheEnd, "the result");
}

void openTheLoginBoard(Driver& game) {
    game.tap("button_continue.png");
    game.waitUntil([] { return seesText("Rewads\n 100 coins\n 1 Gold feather"); }, "the login reward");
}

/// The picture of the hub's open bubble; null while none is open.
const char* openBubble() {
    for (const char* picture : {"bg_bubble2.png", "bg_bubble3.png"}) {
        if (seesPicture(picture)) return picture;
    }
    return nullptr;
}

void popABubble(Driver& game) {
    game.tap("button_continue.png");
    game.waitUntil([] { return openBubble() != nullptr; }, "a bubble");
    game.tap(*findPictures(openBubble()).front());
    game.wait(2);
}

void claimAMission(Driver& game) {
    game.tap("button_continue.png");
    game.tap("button_main_misson1.png");
    game.tap("button_done_1.png");
}

void beginANewGameWithABonusDue(Driver& game) {
    game.host().java.answers["everyDayPopBoxOnOff"] = true;
    game.tap("button_newgame.png");
    game.tap("button_yes.png");
    game.waitForScreen("CGlayer");
}

using Grants = GameTest;

TEST_F(Grants, AreSavedAtOnceSoThatClosingTheWindowKeepsThem) {
    const Grant grants[] = {
        {"the first share of a picture", [](Player& p) { p.photoEndArray = {"701"}; }, shareTheFirstPicture},
        {"December's parcels", [](Player& p) { p.months = 12; }, catchDecemberParcels},
        {"the login board", [](Player& p) { p.DayRewardTime = 0; }, openTheLoginBoard},
        {"a popped bubble", {}, popABubble},
        {"a mission", [](Player& p) { p.eventArray.addOnce(421); }, claimAMission},
        {"the purchase bonus of a new game", [](Player& p) { p.IAPPrice = "10"; },
         beginANewGameWithABonusDue},
    };
    for (const Grant& grant : grants) {
        SCOPED_TRACE(grant.name);
        std::filesystem::remove_all(saveFolder());
        game.prepareSave(grant.save);
        const auto before = holdings(player());
        grant.earn(game);
        const auto granted = holdings(player());
        EXPECT_NE(granted, before);
        game.restart();
        EXPECT_EQ(holdings(player()), granted);
    }
}

}  // namespace

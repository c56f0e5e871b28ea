// The shop, the login window, the missions and the offers.

#include "core/GameManager.h"
#include "driver/Flight.h"
#include "tour/Tour.h"

namespace {

// Drags 520 units along y, from 260 on one side of the window's centre to 260 on the other, then
// gives the list a second to come to rest.
void scrollAndShoot(Driver& driver, const std::string& name) {
    constexpr float kSlowly = 4;
    driver.drag(windowCentre() - Point(0, 260), windowCentre() + Point(0, 260), kSlowly);
    driver.wait(1);
    driver.shot(name);
}

void walkShop(Driver& driver) {
    comeHome(driver);
    tapAndShoot(driver, "button_main_out1.png", "shop-coins");
    tapAndShoot(driver, "button_buy.png", "shop-sandbox");
    tapAndShoot(driver, "message_ok", "shop-bonus");
    driver.tap("bg_pop_1.png");
    scrollAndShoot(driver, "shop-coins-end");

    tapAndShoot(driver, "button_shop_gift2.png", "shop-packs");
    // Each drag goes on from where the last one stopped. The first page was shot by the tap above,
    // so the names start at 2.
    for (const int page : {2, 3, 4}) scrollAndShoot(driver, fmt::format("shop-packs-{}", page));

    tapAndShoot(driver, "button_shop_res2.png", "shop-items");
    tapAndShoot(driver, "button_buy.png", "shop-item-bought");
    // Buying has already been tapped once, so a confirmation is waiting when the loop starts. It
    // goes on until a tap on the buy button brings no further confirmation, and so relies on the
    // coins running out.
    do {
        driver.tap("btn_confirm.png");
        driver.tap("button_buy.png");
    } while (seesPicture("btn_confirm.png"));
    driver.wait(1);
    driver.shot("shop-no-coins");

    // What a Java side with an offer wall adds.
    driver.host().java.answers = {{"c2d_canShowQiang", 1}, {"c2d_canshowOw", true}};
    // The answers above must be in place before this tap opens the screen that depends on them.
    tapAndShoot(driver, "button_yes.png", "shop-free-coins");
    driver.tap(windowCentre() + Point(180, 284));
    driver.shot("shop-offer-wall");
}

void walkLogin(Driver& driver) {
    comeHome(driver, [](Player& player) {
        // The edit is made before the save is continued, so the hub already finds the earlier
        // DayRewardTime when it decides on the login window.
        player.DayRewardTime -= kSecondsPerDay;
        player.DayRewardNum = 2;
        player.IAPPrice = "2.99";
        player.additionGift = 1;
    });
    driver.waitForButton("bg_pop_1.png");
    driver.shot("login-reward");
    tapAndShoot(driver, "bg_pop_1.png", "login-board");
    scrollAndShoot(driver, "login-board-end");
    tapAndShoot(driver, "jl_btn_2_2.png", "login-bonus");
    tapAndShoot(driver, "jl_btn_3_2.png", "login-gift-bag");

    // The same save is continued by a plain tap, because comeHome would prepare a new one. The
    // server that gives a blank response is set before that tap, so the requests that follow it
    // get no content.
    driver.restart();
    driver.host().http.server = [](const HttpRequest&) { return HttpResponse(); };
    driver.tap("button_continue.png");
    tapAndShoot(driver, "button_main_gift1.png", "login-offline");
}

void walkMissions(Driver& driver) {
    comeHome(driver, [](Player& player) { player.eventArray = {"1", "671"}; });
    driver.tap("button_main_misson1.png");
    driver.wait(3);
    driver.shot("missions-tutorial");
    driver.skipEvents();
    driver.shot("missions");
    tapAndShoot(driver, "button_done_1.png", "missions-claimed");
    driver.tap("button_gotit.png");
    scrollAndShoot(driver, "missions-more");
}

void walkBoyOffer(Driver& driver) {
    // No save is prepared here: Flight plays from the first launch, as a boy, until the offer's
    // picture is seen.
    Flight(driver, {.boy = true}).flyUntil([] { return seesPicture("jl_pop_0.jpg"); });
    driver.wait(1);
    driver.shot("boy-offer");
}

const TourLeg shop("shop", walkShop);
const TourLeg login("login", walkLogin);
const TourLeg missions("missions", walkMissions);
const TourLeg boyOffer("boy-offer", walkBoyOffer);

}  // namespace

// The four games, each from its rules to its result.

#include "core/Activities.h"
#include "driver/Flight.h"
#include "pilots/MinigamePilots.h"
#include "tour/Tour.h"

namespace {

constexpr int kJune = 6;
constexpr int kDecember = 12;

/// Continues a game in this month and plays weeks of one activity until the screen comes up.
Flight reach(Driver& driver, std::string_view screen, int month, int activity = Activity::Rest) {
    // The month is set in the save before the game continues, since the June and December games
    // are reached by date, with plain weeks of rest. The other two games come from the activity
    // itself.
    driver.continueWith([month](Player& player) {
        player.months = month;
        player.DataDict.set("magic", 20);
    });
    // One activity fills all four weeks, so the screen can come up in whichever week leads to it.
    // The flight is handed back for the caller to fly on from there.
    Flight flight(driver, {.plans = {{1, {{activity, activity, activity, activity}}}}});
    flight.flyUntil([screen] { return screenName() == screen; });
    return flight;
}

// The pilots play between the pictures: each flyUntil hands them the game and takes it back when
// its condition holds.
void walkBattle(Driver& driver) {
    Flight flight = reach(driver, "GameStartScene", 1, Activity::Hunting);
    shootAfter(driver, 1, "battle-title");
    shootAfter(driver, 3, "battle-rules");
    flight.flyUntil([] { return screenName() == "playMonsterScene"; });
    shootAfter(driver, 2, "battle-tutorial");
    // Stops at the sweep so that the strike below is made here and not by the battle's pilot,
    // which leaves room for the picture of the sweep and the one just after the hit.
    flight.flyUntil(isSwordSweeping);
    shootAfter(driver, 1, "battle-sweep");
    strikeOver(driver, "explore_bg_5.png");
    shootAfter(driver, 0.1f, "battle-critical");
    flight.flyUntil([] { return seesPicture("explore_pnc.png"); });
    shootAfter(driver, 0.5f, "battle-monster-turn");
    flight.flyUntil([] { return seesPicture("explore_pop_title.png"); });
    driver.shot("battle-coins");
    flight.flyUntil(Driver::frontEvent);
    shootAfter(driver, 2, "battle-lost");
}

void walkTiles(Driver& driver) {
    Flight flight = reach(driver, "linklookLayer", 1, Activity::TileGame);
    shootAfter(driver, 6, "tiles-lesson");
    driver.skipEvents();
    shootAfter(driver, 0.5f, "tiles-hand");
    flight.flyUntil([] { return Driver::player().LinkGame == 1; });
    shootAfter(driver, 2, "tiles-board");
    // Two pairs in a row without the pause that the pilot makes after each pair, so that they fall
    // into one combo.
    clearTilePair(driver);
    clearTilePair(driver);
    shootAfter(driver, 0.5f, "tiles-combo");
    flight.flyUntil([] { return seesText("Congrats!"); });
    shootAfter(driver, 2, "tiles-result");
}

void walkCards(Driver& driver) {
    constexpr int kFlips = 7;
    Flight flight = reach(driver, "FlopGameLayer", kJune);
    driver.shot("cards-rules");
    driver.tap(windowCentre());
    for (int flip = 0; flip < kFlips; ++flip) {
        // Turns any card when none is up, and its twin when one is. As long as found pairs no
        // longer count as open, seven flips make three pairs and leave one card up alone for the
        // picture.
        flipCard(driver, true);
        driver.wait(1.2f);
    }
    driver.shot("cards-table");
    flight.flyUntil([] { return seesPicture("btn_confirm_s.png"); });
    shootAfter(driver, 1.5f, "cards-result");
}

void walkParcels(Driver& driver) {
    Flight flight = reach(driver, "christmasGift", kDecember);
    shootAfter(driver, 1, "parcels-rules");
    driver.tap("sum_pop_2.png");
    driver.wait(5.6f);
    // The condition does the work itself: each check tries to tap a parcel, and the wait ends with
    // the first tap made.
    driver.waitUntil([&] { return catchParcel(driver); }, "a parcel");
    shootAfter(driver, 0.4f, "parcels-falling");
    flight.flyUntil([] { return seesPicture("btn_confirm.png"); });
    shootAfter(driver, 1, "parcels-result");
}

// The tour's leg argument matches the beginning of these names, so "games-" walks all four and
// "games-battle" just this one.
const TourLeg battle("games-battle", walkBattle);
const TourLeg tiles("games-tiles", walkTiles);
const TourLeg cards("games-cards", walkCards);
const TourLeg parcels("games-parcels", walkParcels);

}  // namespace

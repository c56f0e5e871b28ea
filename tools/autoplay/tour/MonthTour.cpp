// The hub, the status screen, the plan, a week and the end of the month.

#include "core/Activities.h"
#include "core/Attributes.h"
#include "driver/Flight.h"
#include "tour/Tour.h"

namespace {

// Turns the save that walkStatus continues into that of a boy of fifteen. The loops give
// neighbouring entries different numbers, so a figure drawn in the wrong place can be told apart
// on the status screenshot.
void growUp(Player& player) {
    player.childSex = kMale;
    player.name = "Helyar";
    player.age = 15;
    player.years = 4;
    player.months = 9;
    int value = 40;
    // The addition comes before the store: the first attribute gets 137, the second 234, and so
    // on.
    for (const char* attribute : kAttributes) player.DataDict.set(attribute, value += 97);
    // Set after the loop, so 35 stands even if the loop has written to the same key.
    player.DataDict.set(Attribute::Tired, 35);
    int affection = 10;
    // Here the old value is stored: the first friend gets 10, the second 9.
    for (const char* friendKey : kAffections) player.opinionDict.set(friendKey, affection--);
}

void walkHub(Driver& driver) {
    comeHome(driver);
    shootAfter(driver, 11, "hub");
    tapAndShoot(driver, "btn_feather.png", "hub-feathers");
    tapAndShoot(driver, "button_main_setup1.png", "hub-settings");
    tapAndShoot(driver, "button_main_wardrobe1.png", "hub-wardrobe");
    driver.tap(windowCentre());
    tapAndShoot(driver, "button_main_rest1.png", "hub-nap");
    driver.tap("button_main_talk1.png");
    shootAfter(driver, 2, "hub-talk");

    // Another comeHome prepares a new save, so nothing that was tapped above carries over into
    // these shots.
    comeHome(driver, [](Player& player) { player.DataDict.set(Attribute::Tired, 70); });
    shootAfter(driver, 3, "hub-ill");
    driver.skipEvents();
    shootAfter(driver, 1, "hub-hospital");
    driver.tap("button_hospb.png");
    driver.skipEvents();
    driver.tap("button_main_plan1.png");
    tapAndShoot(driver, "plan_week_1.png", "plan-ill");

    comeHome(driver, [](Player& player) { player.yueGift = 1; });
    shootAfter(driver, 1, "hub-notice");
}

void walkStatus(Driver& driver) {
    comeHome(driver);
    tapAndShoot(driver, "button_main_stat1.png", "status-new");
    tapAndShoot(driver, "bg_statcha3.png", "status-hint");
    // comeHome would tap an arrival scene away before returning. This leg continues the save
    // itself, so the scene is still there to be shot.
    driver.continueWith(growUp);
    driver.waitForScreen("MainLayer");
    shootAfter(driver, 4, "hub-arrival");
    driver.skipEvents();
    shootAfter(driver, 1, "hub-older-boy");
    tapAndShoot(driver, "button_main_stat1.png", "status-grown");
}

void walkPlan(Driver& driver) {
    comeHome(driver, [](Player& player) { player.lastMonthClass = {"33", "9", "1", "45"}; });
    tapAndShoot(driver, "button_main_plan1.png", "plan-empty");
    tapAndShoot(driver, "plan_week_1.png", "plan-categories");
    tapAndShoot(driver, "button_obj_a1.png", "plan-lessons");
    tapAndShoot(driver, "button_class_29b.png", "plan-hint");
    driver.tap("button_gotit.png");
    driver.back();
    driver.tap("plan_week_2.png");
    tapAndShoot(driver, "button_obj_b1.png", "plan-jobs");
    driver.back();
    tapAndShoot(driver, "plan_btn_same.png", "plan-full");

    driver.tap("plan_btn_confirm.png");
    shootAfter(driver, 2, "week-start");
    driver.skipEvents();
    // The waits add up: this shot comes 2.1 seconds after the events are skipped, the next one
    // about 3.6.
    shootAfter(driver, 2.1f, "week-work");
    shootAfter(driver, 1.5f, "week-changes");
    // The rest of the month is left to Flight, which plays on until the summary's title is seen.
    // The one second before the next shot counts from then.
    Flight(driver).flyUntil([] { return seesPicture("sum_title.png"); });
    shootAfter(driver, 1, "month-summary");
    tapAndShoot(driver, "blank.png", "month-present");
    tapAndShoot(driver, "sum_pop_1.png", "month-boxes");
    driver.tap("sum_gift_2.png");
    shootAfter(driver, 2, "month-gift");
}

// Constructing these objects is what registers the legs. Their order here has no effect, since the
// tour goes by name.
const TourLeg hub("hub", walkHub);
const TourLeg status("status", walkStatus);
const TourLeg plan("plan", walkPlan);

}  // namespace

// The hub, the plan, the weeks and the status screen.

#include "core/GameManager.h"
#include "driver/Flight.h"

namespace {

// Ids from here up are on the jobs page and lower ones on the lessons page; planWeek handles Rest
// and Outing before it compares. It is also the button that shows the jobs page has come up.
constexpr int kFirstJob = Activity::Bakery;

// Each call makes one tap at most. The hospital's question and open windows come first, and the
// next plan is opened only when the hub is at rest.
void flyHub(Driver& driver, Flight& flight) {
    if (driver.tryTap(flight.recipe.hospital ? "button_hospa.png" : "button_hospb.png")) return;
    if (driver.tryTap("button_gotit.png") || driver.tryTap("button_close.png")) return;
    if (flight.isHubAtRest()) driver.tryTap("button_main_plan1.png");
}

// Weeks count from 0 here but from 1 in the pictures: week 0 taps plan_week_1.png.
void planWeek(Driver& driver, int week, int activity) {
    driver.tap(fmt::format("plan_week_{}.png", week + 1));
    if (activity == Activity::Rest) return driver.tap("button_obj_c1.png");
    if (activity == Activity::Outing) return driver.tap("button_obj_d1.png");
    const bool isJob = activity >= kFirstJob;
    driver.tap(isJob ? "button_obj_b1.png" : "button_obj_a1.png");
    // Waiting for the page's first button means that a failed tap below tells of an activity that
    // is not on offer, not of a page still on its way.
    driver.waitForButton(fmt::format("button_class_{}a.png", isJob ? kFirstJob : Activity::Letters));
    if (driver.tryTap(fmt::format("button_class_{}a.png", activity))) return;
    driver.tap("button_close.png");
    // Falls back on the bakery, whose button is the very one waited for on the jobs page, so the
    // second call does not depend on what else is offered.
    planWeek(driver, week, Activity::Bakery);
}

void flyPlan(Driver& driver, Flight& flight) {
    if (driver.tryTap("button_gotit.png") || driver.tryTap("button_close.png")) return;
    if (!findButton("plan_btn_confirm.png")) return;
    const Player& player = Driver::player();
    MonthPlan plan = flight.recipe.planFor(player.years, player.months);
    // Illness overrules the recipe: all weeks become rest.
    if (player.isIll()) plan.fill(Activity::Rest);
    for (int week = 0; week < kWeeksPerMonth; ++week) planWeek(driver, week, plan[week]);
    driver.tap("plan_btn_confirm.png");
}

const Pilot hub("MainLayer", flyHub);
const Pilot plan("ScheduleLayer", flyPlan);
const Pilot weeks("ExecuteLayer",
                  Pilot::tapping({"button_yes.png", "sum_gift_2.png", "sum_pop_1.png", "blank.png"}));
const Pilot status("StateLayer", Pilot::tapping({"button_gotit.png", "button_close.png"}));

}  // namespace

// The title, the opening, the naming, the ending, the town and the album.

#include <algorithm>

#include "driver/Flight.h"

namespace {

void flyTitle(Driver& driver, Flight& flight) {
    if (flight.ending != 0) return;
    if (driver.tryTap("button_cancel.png") || driver.tryTap("button_close.png")) return;
    if (driver.tryTap("button_continue.png")) return;
    for (const int product : flight.recipe.purchases) driver.pay(product);
    driver.tap("button_newgame.png");
}

void flyOpening(Driver& driver, Flight& flight) {
    if (driver.tryTap("jl_btn_pop_1.png")) return;
    // The boy's touch area comes before the girl's.
    driver.tryTap("blank.png", flight.recipe.boy ? 0 : 1);
}

void flyNaming(Driver& driver, Flight& flight) {
    if (flight.recipe.mother) driver.tryTap("build_photo_1.png");
    driver.tryTap("btn_confirm.png");
}

MenuItem* buttonOfPlace(int place) {
    const std::vector<MenuItem*> buttons = reachableButtons();
    const auto found = std::ranges::find(buttons, place, &MenuItem::tag);
    return found == buttons.end() ? nullptr : *found;
}

/// Visits the recipe's next place, scrolling east if need be, and goes home if it is out of reach.
void flyMap(Driver& driver, Flight& flight) {
    const int place = flight.recipe.placeFor(Driver::player().years, flight.visits++);
    if (!buttonOfPlace(place)) {
        const float y = windowSize().height - 10;
        driver.drag({windowSize().width - 10, y}, {10, y});
        driver.wait(1);
    }
    const MenuItem* button = buttonOfPlace(place);
    button ? driver.tap(*button) : driver.tap("map_place_1.png");
}

/// Picks an audience at the castle, or an option of a follow-up.
void flyPlace(Driver& driver, Flight& flight) {
    std::vector<MenuItem*> options = findAll<MenuItem>();
    std::erase_if(options, [](const MenuItem* option) { return !option->isShown(); });
    if (options.empty()) return;
    const std::size_t choice = flight.recipe.choiceFor(flight.lastEvent);
    driver.tap(options[std::min(choice, options.size() - 1)]->pictureName());
}

const Pilot title("BeginScene", flyTitle);
const Pilot opening("CGlayer", flyOpening);
const Pilot naming("createIdentityScene", flyNaming);
const Pilot ending("EndLayer", Pilot::tapping({"button_gotit.png"}));
const Pilot map("MapLayer", flyMap);
const Pilot place("PlaceLayer", flyPlace);
const Pilot album("PhotoAlbumLayer", [](Driver& driver, Flight&) { driver.back(); });

}  // namespace

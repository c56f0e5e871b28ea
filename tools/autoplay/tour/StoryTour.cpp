// The title, the start and the end of a game, the town and the album.

#include <algorithm>

#include "core/Activities.h"
#include "core/Attributes.h"
#include "core/Resources.h"
#include "driver/Flight.h"
#include "tour/Tour.h"

namespace {

// Shows the title twice, first as a first launch has it and then with a save present. Preparing
// the save brings the game back to the start, hence the second wait for BeginScene.
void walkTitle(Driver& driver) {
    driver.shot("title-maker");
    driver.waitForScreen("BeginScene");
    shootAfter(driver, 2.5f, "title-first");
    driver.prepareSave();
    driver.waitForScreen("BeginScene");
    shootAfter(driver, 2.5f, "title-saved");
    tapAndShoot(driver, "button_newgame.png", "title-new-game");
    // Closes what the last tap opened, so that the next button can be reached.
    driver.back();
    tapAndShoot(driver, "button_quit.png", "title-quit");
    driver.back();
    tapAndShoot(driver, "button_setup.png", "title-settings");
}

// Goes through a real new game instead of a prepared save, as the tale, the choice and the naming
// come before there is a child to load.
void walkOpening(Driver& driver) {
    driver.tap("button_newgame.png");
    shootAfter(driver, 4, "opening-tale");
    driver.skipEvents();
    shootAfter(driver, 4.5f, "opening-star");
    // The next event does not follow at once. Waiting for it makes the three seconds below count
    // from its appearance.
    waitForEvent(driver);
    shootAfter(driver, 3, "opening-introduction");
    driver.skipEvents();
    shootAfter(driver, 1, "opening-choice");
    driver.tap("blank.png", 1);
    shootAfter(driver, 5, "opening-chosen");
    driver.skipEvents();
    driver.waitForScreen("createIdentityScene");
    driver.shot("naming");
    tapAndShoot(driver, "build_photo_1.png", "naming-mother");
    driver.tap("btn_confirm.png");
    shootAfter(driver, 4, "naming-homecoming");
}

bool seesEndingPicture() {
    // Goes by the folder at the start of the picture's name. walkEnding stops answering events as
    // soon as this is true, since one more answer could take the picture away before its shot.
    return std::ranges::any_of(findAll<Sprite>(),
                               [](const Sprite* sprite) { return sprite->pictureName().starts_with("CG/"); });
}

void walkEnding(Driver& driver) {
    driver.continueWith([](Player& player) {
        // One year past the last, so that continuing the save leads to the ending and not to the
        // hub.
        player.years = kLastYear + 1;
        player.age = 17;
    });
    shootAfter(driver, 13, "ending-prologue");
    // About twenty seconds after the save was continued, as this wait comes on top of the thirteen
    // above.
    shootAfter(driver, 7, "ending-event");
    while (Driver::frontEvent() && !seesEndingPicture()) driver.answerEvent();
    shootAfter(driver, 3, "ending-picture");
    driver.skipEvents();
    shootAfter(driver, 1, "ending-bonus");
    driver.tap("button_gotit.png");
    shootAfter(driver, 2, "ending-farewell");
}

// Finishes the events of a place. The wait for the map matters because the callers go on to tap or
// drag on it.
void returnToMap(Driver& driver) {
    driver.skipEvents();
    driver.waitForScreen("MapLayer");
}

void walkTown(Driver& driver) {
    // Odo's story stands just before its last scene, which a follow-up belongs to.
    driver.continueWith([](Player& player) {
        player.years = 4;
        player.age = 15;
        player.twiceGame = 1;
        player.DataDict.setDecimal(Attribute::Popular, 300);
        player.opinionDict.setDecimal("man4", 7);
        // Adds 641 to 645 and stops short of 646, the event whose choice is tapped further down.
        for (int event = 641; event <= 645; ++event) player.eventArray.addOnce(event);
    });
    // An outing in the first week is what leads to the map. The other three weeks are filled with
    // rest to complete the plan.
    const MonthPlan outing{Activity::Outing, Activity::Rest, Activity::Rest, Activity::Rest};
    Flight(driver, {.plans = {{1, {outing}}}}).flyUntil([] { return screenName() == "MapLayer"; });
    shootAfter(driver, 3, "town-welcome");
    driver.skipEvents();
    shootAfter(driver, 1, "town-map");

    driver.tap("map_place_2.png");
    driver.waitForScreen("PlaceLayer");
    driver.skipEvents();
    shootAfter(driver, 1, "town-castle");
    driver.tap("wc_41.png");
    returnToMap(driver);

    driver.tap("map_place_5.png");
    shootAfter(driver, 2.8f, "town-place");
    driver.skipEvents();
    shootAfter(driver, 1.5f, "town-follow-up");
    // The choice has a picture for each sex, so the name must follow the driver's option.
    driver.tap(driver.options().boy ? "choose_646_a_boy.png" : "choose_646_a.png");
    returnToMap(driver);

    // Pulls the map 600 units to the left, which brings its eastern part into view.
    driver.drag({620, 60}, {20, 60});
    shootAfter(driver, 1.5f, "town-east");
}

void walkAlbum(Driver& driver) {
    const TextList stories = propertyList("data/photoEventArray.plist").texts();
    const TextList endings = propertyList("data/photoEndArray.plist").texts();
    driver.prepareSave([&](Player& player) {
        // Takes entries 0, 2 and 4 from the game's own list, so the keys are real ones and the
        // stories between them stay locked.
        player.photoeventArray = {stories.text(0), stories.text(2), stories.text(4)};
        player.photoEndArray = {endings.text(0)};
    });
    tapAndShoot(driver, "button_album.png", "album-endings");
    // Takes up to three hints. The limit is tested before the tap, so no fourth is tried, and a
    // failed tryTap ends the loop early when there are fewer.
    for (int nth = 0; nth < 3 && driver.tryTap("button_album_g.png", nth); ++nth) {
        shootAfter(driver, 1, fmt::format("album-hint-{}", nth + 1));
        driver.tap("button_gotit.png");
    }
    tapAndShoot(driver, "button_album_event2.png", "album-stories");
    // Uses the first story, which the edit above has unlocked, so there is a picture to open.
    tapAndShoot(driver, fmt::format("cg_{}s.png", stories.text(0)), "album-picture");
}

const TourLeg title("title", walkTitle);
const TourLeg opening("opening", walkOpening);
const TourLeg ending("ending", walkEnding);
const TourLeg town("town", walkTown);
const TourLeg album("album", walkAlbum);

}  // namespace

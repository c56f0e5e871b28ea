/*
 * Keeps the register of tour legs, runs those that are asked for, and holds the steps that the
 * legs share. TourLeg objects enter their walks in one map while the program starts, and walkAll
 * later goes through that map, giving each chosen leg an emptied save folder and a restarted
 * driver. Inside a leg, comeHome brings a prepared save to the hub, past any arrival scene, and
 * the small helpers wait, tap and take the screenshots.
 */
#include "tour/Tour.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "core/GameManager.h"
#include "event/EventLayer.h"

namespace {

constexpr int kTurnsFourteen = 29;
/// A game that brings more scenes than this to one arrival would never let the player in.
constexpr int kMostArrivalScenes = 2;

std::map<std::string, std::function<void(Driver&)>>& legs() {
    // Built on first use, because legs in other source files register during static
    // initialisation, whose order between files is not fixed.
    static std::map<std::string, std::function<void(Driver&)>> byName;
    return byName;
}

bool isFeastDay(int event) {
    const Table& feasts = GameManager::shareGameManager()->celebrationEvents;
    return std::ranges::any_of(feasts, [=](const TextDict& row) { return row.integer("num") == event; });
}

/// A feast day or the fourteenth birthday, which an arrival plays before anything else.
bool playsArrivalScene() {
    return std::ranges::any_of(findAll<EventLayer>(), [](const EventLayer* event) {
        return event->eventID == kTurnsFourteen || isFeastDay(event->eventID);
    });
}

/// The hub, or the login window, which may take its place at once.
void waitForArrival(Driver& driver) {
    // Both tests are needed: the name alone could change while the change of scene is still under
    // way.
    const auto hasLeftTitle = [] { return !director().isChangingScene() && screenName() != "BeginScene"; };
    driver.waitUntil(hasLeftTitle, "the way on from the title");
}

}  // namespace

TourLeg::TourLeg(const std::string& name, std::function<void(Driver&)> walk) {
    // A second leg of the same name would replace the first.
    legs()[name] = std::move(walk);
}

std::string TourLeg::complaintAboutPrefix(const std::string& prefix) {
    // An empty prefix matches every leg, so it walks the whole tour.
    const bool anyMatches =
        std::ranges::any_of(legs(), [&](const auto& leg) { return leg.first.starts_with(prefix); });
    return anyMatches ? "" : fmt::format("no leg's name begins with \"{}\"", prefix);
}

void TourLeg::walkAll(Driver& driver, const std::string& prefix) {
    // A copy taken before the first restart. Each leg starts from it, so the folder suffixes do
    // not pile up.
    const DriverOptions given = driver.options();
    if (const std::string complaint = complaintAboutPrefix(prefix); !complaint.empty())
        throw Stuck(complaint);
    for (const auto& [name, walk] : legs()) {
        if (!name.starts_with(prefix)) continue;
        DriverOptions options = given;
        options.saveFolder += "/tour-" + name;
        // Must come before the restart, or the game could load what an earlier run left in, say,
        // "/tour-hub".
        std::filesystem::remove_all(options.saveFolder);
        driver.restartWith(options);
        walk(driver);
    }
}

void comeHome(Driver& driver, const Driver::ProfileEdit& edit) {
    driver.prepareSave(edit);
    for (int scenes = 0;; ++scenes) {
        driver.tap("button_continue.png");
        waitForArrival(driver);
        if (!playsArrivalScene()) return;
        // With a limit of 2, two scenes are tapped through, and a third arrival that still plays
        // one ends the leg.
        if (scenes == kMostArrivalScenes) throw Stuck("the hub plays one arrival scene after another");
        waitForEvent(driver);
        driver.skipEvents();
        // Restarts without preparing the save again, so the scene just seen stays seen.
        driver.restart();
    }
}

void waitForEvent(Driver& driver) {
    driver.waitUntil([] { return Driver::frontEvent() != nullptr; }, "an event");
}

void shootAfter(Driver& driver, float seconds, const std::string& name) {
    driver.wait(seconds);
    driver.shot(name);
}

void tapAndShoot(Driver& driver, std::string_view picture, const std::string& name) {
    driver.tap(picture);
    shootAfter(driver, 1, name);
}

/*
 * Plays the game in a loop of one move and a short wait, until a given condition holds. A move
 * goes to whatever is in front: a message box first, then an event, then the pilot registered for
 * the screen. Two watches throw `Stuck` when the game stops getting on. Pilots add themselves to a
 * shared table by being constructed.
 */
#include "driver/Flight.h"

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>

#include "event/EventLayer.h"
#include "widgets/PopUp.h"

namespace {

constexpr float kReactionSeconds = 0.1f;
/// No screen takes ten minutes for one week.
constexpr long kMostFramesInOnePlace = 10 * 60 * 60;
/// Nor does a month go round between screens for an hour.
constexpr long kMostFramesInOneMonth = 6 * kMostFramesInOnePlace;
/// Long enough for the time server's answer, which may open the login window.
constexpr float kSettlingSeconds = 0.5f;

// A static inside a function is built on first use, so pilots defined at file level elsewhere can
// register whatever the order of initialisation.
std::map<std::string, Pilot::Move>& pilots() {
    static std::map<std::string, Pilot::Move> byScreen;
    return byScreen;
}

// Counts on across years: with twelve months, year 1 month 12 is 24 and year 2 month 1 is 25.
std::int64_t monthNumber() {
    return std::int64_t{Driver::player().years} * kMonthsPerYear + Driver::player().months;
}

/// Throws when something has stayed the same for too many frames.
template <class Mark>
class Watch {
public:
    explicit Watch(long limit) : limit(limit) {}

    void check(const Mark& now, long frame) {
        // The first check records its mark even if that equals the default one, as `since` is
        // still negative.
        if (since < 0 || now != mark) std::tie(mark, since) = std::pair(now, frame);
        if (frame - since <= limit) return;
        const Player& player = Driver::player();
        throw Stuck(fmt::format("no way on from {} in year {}, month {}, week {}", screenName(), player.years,
                                player.months, player.weeks));
    }

private:
    long limit;
    Mark mark{};
    long since = -1;
};

}  // namespace

Pilot::Pilot(const std::string& screen, Move move) {
    // A second pilot for the same screen replaces the first.
    pilots()[screen] = std::move(move);
}

Pilot::Move Pilot::tapping(std::vector<std::string> pictures) {
    return [pictures = std::move(pictures)](Driver& driver, Flight&) {
        for (const std::string& picture : pictures) {
            if (driver.tryTap(picture)) return;
        }
    };
}

void Flight::flyUntil(const std::function<bool()>& arrived) {
    Watch<std::pair<std::string, int>> place(kMostFramesInOnePlace);
    // Catches what the first watch cannot: screens that keep changing while the month does not.
    Watch<std::int64_t> month(kMostFramesInOneMonth);
    while (!arrived()) {
        makeMove();
        driver.wait(kReactionSeconds);
        place.check({screenName(), Driver::player().weeks}, driver.frames());
        month.check(monthNumber(), driver.frames());
    }
}

void Flight::makeMove() {
    if (director().isChangingScene()) return;
    if (!director().overlay().children().empty()) {
        // `||` stops at the first button tapped, so only one is tapped a move.
        driver.tryTap("message_ok") || driver.tryTap(kGotItButton);
    } else if (const EventLayer* event = Driver::frontEvent()) {
        lastEvent = event->eventID;
        if (screenName() == "EndLayer") ending = lastEvent;
        driver.answerEvent(recipe.choiceFor(lastEvent));
    } else if (const auto pilot = pilots().find(screenName()); pilot != pilots().end()) {
        pilot->second(driver, *this);
    }
}

bool Flight::isHubAtRest() {
    const auto canPlan = [] { return screenName() == "MainLayer" && findButton("button_main_plan1.png"); };
    if (!canPlan()) return false;
    driver.wait(kSettlingSeconds);
    // Looks again after the wait, since a window that opened meanwhile would cover the button.
    return canPlan();
}

void Flight::playMonths(int months) {
    // The title alone does not count, as it is also where a game begins.
    const auto isOver = [this] { return ending != 0 && screenName() == "BeginScene"; };
    flyUntil([&] { return isOver() || isHubAtRest(); });
    const std::int64_t last = monthNumber() + months;
    // The month is compared first, which spares the settling wait in the months before.
    flyUntil([&] { return isOver() || (monthNumber() >= last && isHubAtRest()); });
}

void Flight::playToEnd() {
    // Adding this to a 64-bit month number cannot overflow, and no game gets there, so only the
    // ending stops it.
    playMonths(std::numeric_limits<int>::max());
}

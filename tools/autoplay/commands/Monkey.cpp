/*
 * Plays the game with random inputs, in bursts that are broken up by longer moves to other
 * screens. play() alternates poke(), which makes the inputs, with moveOn(), which rides along on a
 * flight, opens a shop shelf or stays put. The choices come from the driver's dice, and the inputs
 * reach the game through the driver, its host or the director. Flights also bring the monkey back
 * to the title or the hub, at regular stops and at the end.
 */
#include "commands/Monkey.h"

#include <algorithm>

#include "core/Activities.h"
#include "core/Names.h"
#include "driver/Flight.h"
#include "pilots/WardrobePilot.h"
#include "shop/Products.h"
#include "shop/Purchases.h"

namespace {

constexpr int kInputsPerStop = 50;
constexpr int kStopsPerRound = 6;
constexpr float kLongestRide = 120;
constexpr float kLongestPause = 1.5f;

// Outing stands here three times, so it is picked in 3 of 18 cases and the others in 1 of 18.
constexpr int kActivities[] = {
    Activity::Letters,   Activity::Spellcraft, Activity::Dance,     Activity::Music,    Activity::Etiquette,
    Activity::Swordplay, Activity::Healing,    Activity::NightLore, Activity::Bakery,   Activity::Farm,
    Activity::Ranger,    Activity::Theatre,    Activity::Hunting,   Activity::TileGame, Activity::Rest,
    Activity::Outing,    Activity::Outing,     Activity::Outing};

// Besides plain words these hold a blank, multi-byte characters, format marks, quotes, separators,
// control characters, bytes that are not valid UTF-8, a combining accent and a long run of wide
// letters.
constexpr const char* kTexts[] = {"a",      "Wren",      " ",       "小养",
                                  "🌸",      "%s%n{}{0}", "\"\\",    ";|,",
                                  "\r\n\t", "\xff\xc3",  "e\u0301", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

constexpr const char* kRareScreens[] = {"ExecuteLayer",  "MapLayer",      "GameStartScene",
                                        "FlopGameLayer", "christmasGift", "EndLayer"};

// The Java side gives only positive amounts; anything else is logged as its error and ignored.
constexpr int kGiftCodes[] = {1, 500, 5000};

bool isTitleOpen() {
    return screenName() == "BeginScene" && findButton("button_newgame.png");
}

}  // namespace

void Monkey::play(int inputs) {
    for (int stop = 1; inputs > 0; ++stop) {
        // With 120 inputs the bursts are 50, 50 and 20. The last leaves the count at -30, which
        // ends the loop after a drawing and a way back, without another move.
        poke(std::min(inputs, kInputsPerStop));
        inputs -= kInputsPerStop;
        if (inputs <= 0 || stop % kStopsPerRound == 0) {
            driver.host().render();  // Too slow for every frame, but drawing can fail too.
            findWayBack();
        }
        if (inputs > 0) moveOn();
    }
}

// Left to itself, the monkey would spend its time in the shop and on the title.
void Monkey::moveOn() {
    if (screenName() == "CGlayer") return rideAlong(kLongestRide, "createIdentityScene");
    // Of the eight rolls, 0 to 2 ride along, 3 and 4 go to the shop, and 5 to 7 stay on the
    // present screen.
    const int roll = driver.dice.below(8);
    if (roll < 3) return rideAlong(driver.dice.fraction() * kLongestRide, driver.pick(kRareScreens));
    if (roll > 4) return;
    findWayBack();
    // The way back may end on the title instead of the hub, and then no shelf is opened.
    if (!isTitleOpen())
        openShelf(driver, driver.dice.between(WardrobeCategory::Clothes, WardrobeCategory::Wings));
}

void Monkey::poke(int inputs) {
    for (; inputs > 0; --inputs) {
        makeInput();
        // Checked after each input, so that the next one does not go to a game that is quitting.
        if (director().isQuitting()) driver.restart(driver.dice.below(2 * kSecondsPerDay));
    }
}

void Monkey::findWayBack() {
    Flight flight(driver);
    flight.flyUntil([&] { return isTitleOpen() || flight.isHubAtRest(); });
}

void Monkey::rideAlong(float seconds, std::string_view screen) {
    Recipe recipe{.boy = driver.dice.below(2) == 0, .hospital = driver.dice.below(2) == 0};
    for (int& activity : recipe.plans.at(1).front()) activity = driver.pick(kActivities);
    driver.dice.shuffle(recipe.places.at(1));
    // The ride is limited in frames, not in real time: 120 seconds at an interval of 1/60 are
    // about 7200 frames. It ends sooner if the wanted screen comes up.
    const long lastFrame = driver.frames() + static_cast<long>(seconds / director().frameInterval());
    Flight(driver, recipe).flyUntil([&] { return driver.frames() >= lastFrame || screenName() == screen; });
}

void Monkey::makeInput() {
    struct Habit {
        int percent;
        void (Monkey::*act)();
    };
    // The percentages must add up to 100, or the highest rolls would make no input. A roll of 72
    // falls to 8 after tap and to 2 after the double tap, then to -2 at drag, which is the one to
    // act.
    static constexpr Habit kHabits[] = {
        {64, &Monkey::tap},   {6, &Monkey::tapTwiceInOneFrame}, {4, &Monkey::drag},
        {8, &Monkey::hold},   {2, &Monkey::pressBack},          {3, &Monkey::type},
        {10, &Monkey::pause}, {2, &Monkey::switchAway},         {1, &Monkey::callFromStore}};
    int roll = driver.dice.below(100);
    for (const Habit& habit : kHabits) {
        roll -= habit.percent;
        if (roll < 0) return (this->*habit.act)();
    }
}

Point Monkey::anyPoint() {
    constexpr float kBeyondEdge = 20;
    const auto along = [this](float length) {
        // Reaches 20 beyond either edge: a length of 480 gives values from -20 to 500, so some
        // touches miss the window.
        return driver.dice.fraction() * (length + 2 * kBeyondEdge) - kBeyondEdge;
    };
    return {along(windowSize().width), along(windowSize().height)};
}

Point Monkey::target() {
    // One touch in five ignores the buttons; the others do so only when no button can be reached.
    if (driver.dice.below(5) == 0) return anyPoint();
    const std::vector<MenuItem*> buttons = reachableButtons();
    return buttons.empty() ? anyPoint() : touchPoint(*driver.pick(buttons));
}

void Monkey::tap() {
    driver.tap(target());
}

void Monkey::tapTwiceInOneFrame() {
    const Point first = target();
    // This touch begins and ends without a step of the driver, so the second one follows before a
    // frame has passed.
    director().input().touchBegan(first);
    director().input().touchEnded(first);
    driver.tap(driver.dice.below(2) == 0 ? first : target());
}

void Monkey::drag() {
    const Point from = target();
    const Point to = anyPoint();
    driver.drag(from, to, driver.dice.fraction() / 4);
}

// The screen may change under the finger before it is lifted, or taken away by the system.
void Monkey::hold() {
    // Four of the seven entries are pauses, so the finger mostly just rests.
    constexpr void (Monkey::*kMeanwhile[])() = {&Monkey::pause,        &Monkey::pause,     &Monkey::pause,
                                                &Monkey::pause,        &Monkey::pressBack, &Monkey::type,
                                                &Monkey::callFromStore};
    Input& input = director().input();
    Point finger = target();
    input.touchBegan(finger);
    (this->*driver.pick(kMeanwhile))();
    // The new target is chosen after the action in between, so it comes from the buttons that are
    // reachable by then. The finger's position is kept for touchEnded().
    if (driver.dice.below(3) == 0) input.touchMoved(finger = target());
    driver.dice.below(4) == 0 ? input.touchCancelled() : input.touchEnded(finger);
    driver.step();
}

void Monkey::pressBack() {
    driver.back();
}

void Monkey::type() {
    // Backspace stands twice, which makes it twice as likely as Return.
    constexpr Key kEditingKeys[] = {Key::Backspace, Key::Backspace, Key::Return};
    if (driver.dice.below(2) == 0) return driver.type(driver.pick(kTexts));
    driver.host().pressKey(driver.pick(kEditingKeys));
}

void Monkey::pause() {
    driver.wait(driver.dice.fraction() * kLongestPause);
}

// The store's own window sends the game to the background, so its answer may come there.
void Monkey::switchAway() {
    director().enterBackground();
    if (driver.dice.below(4) == 0) callFromStore();
    // The clock moves on by less than a day while the game is in the background, so the game meets
    // the new time when it returns.
    if (driver.dice.below(4) == 0) driver.host().clock.advance(driver.dice.below(kSecondsPerDay));
    director().enterForeground();
    driver.step();
}

void Monkey::callFromStore() {
    // A store reports only what the game sells; any other number is logged as the store's fault.
    const Product& product = driver.pick(allProducts());
    switch (driver.dice.below(4)) {
        case 0:
            return driver.pay(product.index);
        case 1:
            // Only a pack is restored under its own index; for another product this does the same
            // as the next case.
            return driver.restore(product.isPack() ? product.index : Purchases::kVideoOver);
        case 2:
            return driver.restore(Purchases::kVideoOver);
        default:
            return driver.redeem(driver.pick(kGiftCodes));
    }
}

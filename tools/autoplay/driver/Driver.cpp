/*
 * Owns one headless launch of the game at a time and plays on it by stepping frames. Each launch
 * builds a host, gives it a Java side and a pretend time server, and starts the app; a restart
 * carries over only the settings, the clock, the frame count and the dice. Waiting goes through
 * `waitUntil`, which turns patience into a frame deadline. `prepareSave` restarts twice, once for
 * a clean profile to edit and once so that the game loads what was saved.
 */
#include "driver/Driver.h"

#include <algorithm>
#include <filesystem>

#include "app/GameApp.h"
#include "core/GameManager.h"
#include "desktop/java/DesktopJava.h"
#include "desktop/java/SandboxStore.h"
#include "event/EventLayer.h"
#include "shop/Purchases.h"

namespace {

/// The events that introduce the status screen, the wardrobe, the plan and the missions.
constexpr int kTutorials[] = {1, 2, 3, 4};
constexpr float kLongestEvents = 600;

}  // namespace

// `dice` is declared before `settings`, so the seed is read before the options are moved away.
Driver::Driver(DriverOptions options) : dice(options.seed), settings(std::move(options)) {
    if (settings.resourceFolder.empty()) settings.resourceFolder = builtResources();
    launch();
}

std::string Driver::builtResources() {
    return RESOURCE_FOLDER;
}

// Defined here, where `DesktopJava` is a complete type. Members die in reverse order, so the host
// goes before the Java side it points to.
Driver::~Driver() = default;

void Driver::launch() {
    std::error_code ignored;  // As in the window, the game starts on a folder that it cannot write.
    std::filesystem::create_directories(settings.saveFolder, ignored);
    headless = std::make_unique<HeadlessHost>(HeadlessOptions{.resourceFolder = settings.resourceFolder,
                                                              .writableFolder = settings.saveFolder,
                                                              .frameSize = settings.frameSize,
                                                              .dotsPerInch = settings.dotsPerInch,
                                                              .unixTime = settings.unixTime,
                                                              .spectator = settings.spectator});
    java = std::make_unique<DesktopJava>();
    host().java.fallback = java.get();
    // Answers any request with the virtual clock, so the server's time and the game's agree.
    host().http.server = [this](const HttpRequest&) {
        return HttpResponse{.succeeded = true, .status = 200, .body = std::to_string(host().clock.now())};
    };
    host().launch(std::make_unique<GameApp>());
    SandboxStore::tellOfTheRecord();
}

void Driver::restart(std::int64_t secondsLater) {
    // The clock and the frame count belong to the host, so both are read before it is destroyed.
    settings.unixTime = host().clock.now() + secondsLater;
    earlierFrames = frames();
    // Assigning in `launch` alone would build the new host while the old one still lives.
    headless.reset();
    launch();
}

void Driver::restartWith(DriverOptions options) {
    settings = std::move(options);
    // `restart` sets the time from the running clock, so the `unixTime` of the new options has no
    // effect. Nor does their seed, as the dice roll on.
    restart();
}

void Driver::prepareSave(const ProfileEdit& edit) {
    restart();
    Player& profile = *GameManager::shareGameManager()->player;
    profile.newGameFile();
    profile.name = "Savra";
    profile.call = "John";
    profile.sex = kMale;
    if (settings.boy) profile.childSex = kMale;
    // A child turns seventeen only on leaving the last year for the ending; these saves keep it in that year.
    profile.years = std::min(profile.years + settings.age - profile.age, kLastYear);
    // Set after the year, which is worked out from the age that the new game gave: from year 1 at
    // 12, an age of 14 leads to year 3.
    profile.age = settings.age;
    for (const int event : kTutorials) profile.eventArray.addOnce(event);
    // Rounds down to the start of the day: 1,700,000,000 becomes 1,699,920,000.
    profile.DayRewardTime = GameManager::getTime() / kSecondsPerDay * kSecondsPerDay;
    // Runs last, so it can undo any of the settings above.
    if (edit) edit(profile);
    profile.saveProfile();
    restart();
}

void Driver::continueWith(const ProfileEdit& edit) {
    prepareSave(edit);
    tap("button_continue.png");
}

void Driver::waitUntil(const std::function<bool()>& condition, std::string_view what, float patience) {
    // At 60 frames a second, a patience of 30 gives 1800 frames. A condition that holds at once
    // costs none.
    const long deadline = frames() + static_cast<long>(patience / director().frameInterval());
    while (!condition()) {
        if (frames() > deadline) throw Stuck(fmt::format("waited in vain for {} on {}", what, screenName()));
        step();
    }
}

void Driver::waitForScreen(std::string_view name) {
    // The name alone is not enough, since no button counts as reachable while scenes change.
    waitUntil([&] { return !director().isChangingScene() && screenName() == name; }, name);
}

MenuItem& Driver::waitForButton(std::string_view picture, int nth) {
    constexpr float kStill = 0.5f;
    MenuItem* item = nullptr;
    Point lastSeen{-1, -1};
    const auto standsStill = [&] {
        item = findButton(picture, nth);
        // `exchange` stores the new place and returns the one before, so the button must be found
        // on two checks less than half a point apart. It is looked up afresh on each, as the game
        // may have replaced it.
        return item && distance(std::exchange(lastSeen, touchPoint(*item)), touchPoint(*item)) < kStill;
    };
    waitUntil(standsStill, fmt::format("the button {}", picture));
    return *item;
}

bool Driver::tryTap(std::string_view picture, int nth) {
    const MenuItem* item = findButton(picture, nth);
    if (item) tap(*item);
    return item != nullptr;
}

void Driver::pay(int productIndex) {
    Purchases::cpay(productIndex);
    step();
}

void Driver::restore(int productIndex) {
    Purchases::crestorepay(productIndex);
    step();
}

void Driver::redeem(int coins) {
    Purchases::redeemcoin(coins);
    step();
}

EventLayer* Driver::frontEvent() {
    // `frontLayer` may give null, which `dynamic_cast` passes on.
    return director().isChangingScene() ? nullptr : dynamic_cast<EventLayer*>(frontLayer());
}

void Driver::answerEvent(int option) {
    EventLayer* event = frontEvent();
    if (!event) return;
    if (event->waitsForTap()) return tap(windowCentre());
    const std::vector<MenuItem*> answers = event->answers();
    // With neither text to tap away nor an answer to pick, a frame passes so that the event can
    // get on.
    if (answers.empty()) return step();
    // An option past the end picks the last answer: 3 among two answers gives index 1.
    tap(*answers[std::min<std::size_t>(option, answers.size() - 1)]);
}

void Driver::skipEvents(int option) {
    // This condition acts as well as tests: each check makes one move in the event.
    const auto answerUntilNone = [&] {
        answerEvent(option);
        return !frontEvent();
    };
    waitUntil(answerUntilNone, "the end of the events", kLongestEvents);
}

void Driver::shot(const std::string& name) {
    if (settings.spectator.screen) return;
    std::filesystem::path file = std::filesystem::path(settings.shotFolder) / name;
    file.replace_extension(".png");
    std::filesystem::create_directories(file.parent_path());
    if (!host().screenshot(file)) throw Stuck(fmt::format("cannot write {}", file.string()));
}

const Player& Driver::player() {
    return *GameManager::shareGameManager()->player;
}

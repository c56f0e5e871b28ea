/*
 * Runs the game's frames and owns what they need: the services, the application, the scene on
 * stage and the overlay of message boxes above it. A host constructs the director, calls `launch`,
 * then `step` and `draw` for each frame. A new scene is only noted when it is asked for, and takes
 * the stage at the start of a later step, so that running code does not lose its scene under it.
 * Work from other threads waits in a locked list until a step runs it. The free functions at the
 * end reach the one director through a global pointer.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/data/Files.h"
#include "engine/data/UserDefaults.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Pictures.h"
#include "engine/platform/Clock.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scheduler.h"
#include "engine/sdl/Fonts.h"
#include "engine/ui/MessageBox.h"

namespace engine {

namespace {

Director* current = nullptr;

}  // namespace

// Members are built in the order in which they are declared, and later ones use earlier ones:
// `files` needs `platform`, `fonts` needs `files`, and `painter` needs `fonts`. Keep that order.
// The overlay is a plain node because it is made before `current` is set; a `Layer` asks the
// director for the window's size in its constructor.
struct Director::State {
    explicit State(const Platform& given) : platform(given) {}

    Platform platform;
    Files files{platform.resourceFolder, platform.writableFolder};
    UserDefaults userDefaults{files.writablePath("UserDefaults.xml")};
    Pictures pictures{files};
    Fonts fonts{files};
    Painter painter{platform.screen, fonts};
    Random random{static_cast<std::uint64_t>(platform.clock.now())};
    Input input;
    Scheduler scheduler;

    std::unique_ptr<Application> application;
    Ref<Scene> scene;
    Ref<Scene> nextScene;
    Ref<Node> overlay = make<Node>();

    std::mutex postedLock;
    std::vector<std::function<void()>> posted;

    Size designSize = platform.screen.frameSize();
    float frameInterval = 1.0f / 60;
    long frames = 0;
    bool paused = false;
    bool inBackground = false;
    bool quitting = false;
};

Director::Director(const Platform& platform) : state_(std::make_unique<State>(platform)) {
    if (current) {
        logError("only one director can exist at a time");
        std::abort();
    }
    current = this;
    state_->overlay->enterStage();
}

// Nodes go first, as their exits and destructors may use the application; then the application, then the
// services.
Director::~Director() {
    state_->overlay->removeChildren();
    do {
        replaceScene(nullptr);
        changeScene();
    } while (isChangingScene());
    // Work that has not run is dropped while the application and the services that its captures
    // may use still exist.
    state_->posted.clear();
    state_->application.reset();
    scheduler().sweep();
    // Cleared after the steps above, because nodes and the application may still call `director()`
    // while they are torn down.
    current = nullptr;
}

Size Director::frameSize() const {
    return state_->platform.screen.frameSize();
}

Size Director::windowSize() const {
    return state_->designSize;
}

// Both sides must be above 0, as `viewport` divides by them. A layer takes its size when it is
// constructed, so one made earlier keeps the old size.
void Director::setDesignSize(Size size) {
    state_->designSize = size;
}

// Fits the design area by the smaller of the two ratios and centres it. A design of 640x960 in a
// frame of 1080x1920 has ratios of 1.6875 and 2, so it is shown at 1080x1620 with 150 pixels free
// above and below. Rounding keeps the edges on whole pixels.
Rect Director::viewport() const {
    const Size frame = frameSize();
    const Size design = windowSize();
    const float scale = std::min(frame.width / design.width, frame.height / design.height);
    const Size shown(std::round(design.width * scale), std::round(design.height * scale));
    return {{std::floor((frame.width - shown.width) / 2), std::floor((frame.height - shown.height) / 2)},
            shown};
}

float Director::inchesOnScreen(float points) const {
    const Rect shown = viewport();
    const Size design = windowSize();
    const float pixelsPerPoint = (shown.width / design.width + shown.height / design.height) / 2;
    return points * pixelsPerPoint / state_->platform.dotsPerInch;
}

float Director::frameInterval() const {
    return state_->frameInterval;
}

void Director::setFrameInterval(float seconds) {
    state_->frameInterval = seconds;
}

void Director::replaceScene(Ref<Scene> scene) {
    const Ref<Scene> outbid = std::exchange(state_->nextScene, std::move(scene));
    // With A on stage, asking for B and then C outbids B, whose tasks must end as it will not be
    // shown. If the outbid scene is A itself, or the one just asked for again, it is still in use
    // and is left alone.
    if (!outbid || outbid == state_->nextScene || outbid == state_->scene) return;
    outbid->endTasks();
    scheduler().keep(outbid);
}

Scene* Director::scene() const {
    return state_->scene;
}

bool Director::isChangingScene() const {
    return state_->nextScene != nullptr;
}

void Director::changeScene() {
    if (state_->scene) {
        state_->scene->leaveStage();
        state_->scene->endTasks();
    }
    state_->scene = nullptr;
    scheduler().sweep();
    // Taken only now, so a scene asked for while the old one was leaving still counts. It is
    // emptied before the new scene enters, so a request made on entering waits for the next step
    // and is not lost.
    state_->scene = std::exchange(state_->nextScene, nullptr);
    if (state_->scene) state_->scene->enterStage();
}

void Director::pause() {
    state_->paused = true;
}

void Director::resume() {
    state_->paused = false;
}

bool Director::isPaused() const {
    return state_->paused;
}

void Director::quit() {
    state_->quitting = true;
}

bool Director::isQuitting() const {
    return state_->quitting;
}

void Director::notify(std::string_view name) {
    scheduler().notify(name);
}

void Director::post(std::function<void()> work) {
    const std::lock_guard lock(state_->postedLock);
    state_->posted.push_back(std::move(work));
}

// Takes the whole list under the lock and runs it without, so that work may itself call `post`
// without a deadlock. What it posts waits for the next step.
void Director::runPostedWork() {
    std::unique_lock lock(state_->postedLock);
    const auto due = std::exchange(state_->posted, {});
    lock.unlock();
    for (const auto& work : due) work();
}

void Director::showMessage(const std::string& title, const std::string& text) {
    showQuestion(title, text, nullptr);
}

void Director::showQuestion(const std::string& title, const std::string& text,
                            std::function<void()> onConfirm) {
    overlay().add(make<MessageBox>(title, text, std::move(onConfirm)));
}

Node& Director::overlay() const {
    return *state_->overlay;
}

Files& Director::files() const {
    return state_->files;
}

UserDefaults& Director::userDefaults() const {
    return state_->userDefaults;
}

Pictures& Director::pictures() const {
    return state_->pictures;
}

Fonts& Director::fonts() const {
    return state_->fonts;
}

double Director::imageCacheBytes() const {
    return state_->painter.images().bytes();
}

Random& Director::random() const {
    return state_->random;
}

Audio& Director::audio() const {
    return state_->platform.audio;
}

Clock& Director::clock() const {
    return state_->platform.clock;
}

HttpClient& Director::http() const {
    return state_->platform.http;
}

JavaCaller& Director::java() const {
    return state_->platform.java;
}

Input& Director::input() const {
    return state_->input;
}

Scheduler& Director::scheduler() const {
    return state_->scheduler;
}

bool Director::launch(std::unique_ptr<Application> application) {
    state_->application = std::move(application);
    return state_->application->onLaunch();
}

void Director::enterBackground() {
    if (std::exchange(state_->inBackground, true)) return;
    // Comes before the application is told: if `onBackground` pauses the director, `Input` would
    // no longer pass the cancel on to the layers.
    input().touchCancelled();
    if (state_->application) state_->application->onBackground();
}

void Director::enterForeground() {
    if (std::exchange(state_->inBackground, false) && state_->application)
        state_->application->onForeground();
}

// While paused, nothing here moves: posted work, answers and a change of scene all wait, and the
// frame is not counted. The scene changes first, so the rest of the step already meets the new
// one.
void Director::step(float seconds) {
    if (isPaused()) return;
    ++state_->frames;
    if (isChangingScene()) changeScene();
    runPostedWork();
    http().deliver();
    scheduler().advance(seconds);
    scheduler().sweep();
}

// Does not look at the pause, so a paused game can still be redrawn. The overlay is drawn last to
// lie above the scene.
void Director::draw() {
    Painter& painter = state_->painter;
    painter.beginFrame(windowSize(), viewport());
    if (scene()) scene()->drawTree(painter, {}, Colour::white);
    overlay().drawTree(painter, {}, Colour::white);
    painter.endFrame();
}

long Director::frames() const {
    return state_->frames;
}

// Needs a living director; where there may be none, ask `hasDirector()` first.
Director& director() {
    return *current;
}

bool hasDirector() {
    return current != nullptr;
}

Size windowSize() {
    return director().windowSize();
}

Point windowCentre() {
    return windowSize().centre();
}

}  // namespace engine

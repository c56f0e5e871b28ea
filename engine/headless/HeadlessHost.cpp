/*
 * Drives the director one fixed frame at a time. Launching, showing a scene and the gestures all
 * end in `step`, which moves the clock, steps the director and then calls the spectator. Input is
 * queued before that step, so the game meets it in the same frame. `finger_` carries the touch's
 * place from `press` through `move` to `release`. Drawing happens only on request.
 */
#include "engine/headless/HeadlessHost.h"

#include <algorithm>
#include <cmath>

#include "engine/headless/SoftwareScreen.h"
#include "engine/sdl/BitmapFile.h"

namespace engine {

namespace {

long framesIn(float seconds) {
    // Rounds to the nearest frame: with an interval of 1/60, 0.1 seconds is 6 frames.
    return std::lround(seconds / director().frameInterval());
}

}  // namespace

HeadlessHost::HeadlessHost(const HeadlessOptions& options)
    : clock(options.unixTime),
      screen_(std::make_unique<SoftwareScreen>(options.frameSize)),
      afterStep_(options.spectator.afterStep),
      director_({options.spectator.screen ? *options.spectator.screen : *screen_,
                 options.spectator.audio ? *options.spectator.audio : audio, clock, http, java,
                 options.resourceFolder, options.writableFolder, options.dotsPerInch}) {}

HeadlessHost::~HeadlessHost() = default;

bool HeadlessHost::launch(std::unique_ptr<Application> application) {
    if (!director_.launch(std::move(application))) return false;
    step();
    return true;
}

void HeadlessHost::show(Ref<Scene> scene) {
    // The exchange empties the parameter, so this call holds no reference to the old handle while
    // the scene steps.
    director_.replaceScene(std::exchange(scene, nullptr));
    step();
}

void HeadlessHost::step() {
    clock.advance(director_.frameInterval());
    director_.step(director_.frameInterval());
    if (afterStep_) afterStep_();
}

void HeadlessHost::run(float seconds) {
    for (long left = framesIn(seconds); left > 0; --left) step();
}

void HeadlessHost::tap(Point point) {
    // Both events come before the one step, and `finger_` is left alone.
    director_.input().touchBegan(point);
    director_.input().touchEnded(point);
    step();
}

void HeadlessHost::press(Point point) {
    director_.input().touchBegan(finger_ = point);
    step();
}

void HeadlessHost::move(Point to, float seconds) {
    const Point from = finger_;
    // At least one move is made, so a time of 0 still reaches `to`.
    const long moves = std::max(framesIn(seconds), 1L);
    for (long move = 1; move <= moves; ++move) {
        // Each place is worked out from the start, so rounding does not add up; four moves go to
        // 0.25, 0.5, 0.75 and 1 of the way.
        director_.input().touchMoved(finger_ = from + (to - from) * (static_cast<float>(move) / moves));
        step();
    }
}

void HeadlessHost::release() {
    director_.input().touchEnded(finger_);
    step();
}

void HeadlessHost::drag(Point from, Point to, float seconds) {
    director_.input().touchBegan(finger_ = from);
    move(to, seconds);
    release();
}

void HeadlessHost::pressKey(Key key) {
    director_.input().pressKey(key);
    step();
}

void HeadlessHost::type(std::string_view text) {
    director_.input().typeText(text);
    step();
}

const Bitmap& HeadlessHost::render() {
    director_.draw();
    return screen_->frame();
}

bool HeadlessHost::screenshot(const std::string& path) {
    return savePng(render(), path);
}

}  // namespace engine

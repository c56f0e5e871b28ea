/*
 * Keeps a layer's wishes for touches and the back key, and enters it in the lists of `Input` only
 * while it is on stage.
 */
#include "engine/scene/Layer.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"

namespace engine {

Layer::Layer() {
    setSize(windowSize());
    setAnchor(anchors::kCentre);
    setPlacedByCorner(true);
}

void Layer::onMade() {
    // A failed `init` is only logged; the layer stays in use as far as it was built.
    if (!init()) logError("a layer could not be built");
}

void Layer::onStageChanged() {
    if (touchEnabled_) director().input().listenForTouches(*this, isOnStage());
    if (backKeyEnabled_) director().input().listenForBackKey(*this, isOnStage());
}

void Layer::enableTouch(int priority, bool swallows) {
    // Enabling comes last, so the layer is listed once, at its final priority.
    setSwallowsTouches(swallows);
    setTouchPriority(priority);
    setTouchEnabled(true);
}

void Layer::setTouchEnabled(bool enabled) {
    if (std::exchange(touchEnabled_, enabled) == enabled) return;
    if (isOnStage()) director().input().listenForTouches(*this, enabled);
}

void Layer::setTouchPriority(int priority) {
    if (std::exchange(touchPriority_, priority) == priority) return;
    // Listing it again moves it to its new place, ahead of its equals.
    if (isOnStage() && touchEnabled_) director().input().listenForTouches(*this, true);
}

void Layer::setBackKeyEnabled(bool enabled) {
    if (std::exchange(backKeyEnabled_, enabled) == enabled) return;
    if (isOnStage()) director().input().listenForBackKey(*this, enabled);
}

}  // namespace engine

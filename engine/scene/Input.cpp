/*
 * Follows one finger and passes it, with the keys, to layers that can hear them. The layers that
 * claim a touch when it begins are remembered, and its moves and its end go to them alone.
 * Handlers may remove layers, change the scene or pause the game, so loops run over copies and ask
 * again before each call.
 */
#include "engine/scene/Input.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/ui/EditBox.h"

namespace engine {

namespace {

/// Handlers come and go while one of them runs, so each event goes to a copy of the list.
std::vector<Ref<Layer>> held(const std::vector<Layer*>& layers) {
    // The references also keep each layer alive until the loop is over.
    return {layers.begin(), layers.end()};
}

bool canHear(const Layer* layer) {
    return layer && layer->isOnStage() && !director().isChangingScene() && !director().isPaused();
}

bool canFeel(const Layer* layer) {
    return canHear(layer) && layer->isTouchEnabled();
}

Layer* topMessageBox() {
    const auto& boxes = director().overlay().children();
    return boxes.empty() ? nullptr : dynamic_cast<Layer*>(boxes.back().get());
}

}  // namespace

Input::Input() = default;
Input::~Input() = default;

void Input::listenForTouches(Layer& layer, bool listens) {
    std::erase(touchHandlers_, &layer);
    if (!listens) return;
    // Goes in ahead of its equals, so the newest is asked first: a new 0 among -1, 0, 0 lands
    // second. Erasing it above prevents a double entry and keeps the list sorted when a listed
    // layer's priority has changed.
    touchHandlers_.insert(
        std::ranges::lower_bound(touchHandlers_, layer.touchPriority(), {}, &Layer::touchPriority), &layer);
}

void Input::listenForBackKey(Layer& layer, bool listens) {
    std::erase(backKeyHandlers_, &layer);
    if (listens) backKeyHandlers_.push_back(&layer);
}

void Input::touchBegan(Point location) {
    touchCancelled();
    touch_ = {location, location, location};
    for (const auto& layer : held(touchHandlers_)) {
        if (!canFeel(layer) || !layer->onTouchBegan(touch_)) continue;
        claimants_.emplace_back(layer);
        if (layer->swallowsTouches()) break;
    }
}

void Input::touchMoved(Point location) {
    follow(location);
    tellClaimants(&Layer::onTouchMoved);
}

void Input::touchEnded(Point location) {
    // Comes first so that the last stretch of the move can still turn a tap into a drag.
    follow(location);
    tellClaimants(&Layer::onTouchEnded);
    claimants_.clear();
}

void Input::touchCancelled() {
    tellClaimants(&Layer::onTouchCancelled);
    claimants_.clear();
}

void Input::follow(Point location) {
    touch_.previous = std::exchange(touch_.location, location);
    for (const ScrollDirection direction : kScrollDirections) {
        // Measured from the start, so slow creeping adds up. At 160 pixels to the inch and one to
        // the point, a move of (3, 8) is 0.019 inches across and 0.05 down: past 0.044, so a drag
        // for vertical views but not horizontal ones.
        const float inches =
            director().inchesOnScreen(partAlong(direction, location - touch_.start).length());
        touch_.draggedAlong[static_cast<int>(direction)] |= inches >= kDragInches;
    }
}

void Input::tellClaimants(void (Layer::*handler)(const Touch&)) {
    for (const auto& claimant : std::vector(claimants_)) {
        const Ref<Layer> layer = claimant.get();
        if (canFeel(layer)) (layer.get()->*handler)(touch_);
    }
}

void Input::pressKey(Key key) {
    if (key == Key::Back) return pressBack();
    EditBox* box = focus();
    if (!box) return;
    if (key == Key::Backspace) box->backspace();
    if (key == Key::Return) box->pressReturn();
}

// A message box or an open edit takes the key for itself.
void Input::pressBack() {
    touchCancelled();  // Or a button held down would still act, under whatever the key opens.
    if (Layer* box = topMessageBox()) return box->keyBackClicked();
    if (EditBox* box = focus()) return box->endEditing();
    for (const auto& layer : held(backKeyHandlers_)) {
        // An earlier handler may have made this layer stop listening, which the copied list does
        // not show.
        if (canHear(layer) && std::ranges::count(backKeyHandlers_, layer.get()) > 0) layer->keyBackClicked();
    }
}

void Input::typeText(std::string_view text) {
    if (EditBox* box = focus()) box->insert(text);
}

// A message box only hides the focus; the edit box has it again once the box is gone.
EditBox* Input::focus() const {
    return canHear(focus_) && !topMessageBox() ? focus_.get() : nullptr;
}

void Input::setFocus(EditBox* box) {
    focus_ = box;
}

}  // namespace engine

/*
 * Moves a content node inside a clipped view by setting its position, which is the scroll offset.
 * A touch stops earlier motion and measures the finger's speed in each frame; letting go after a
 * drag hands that speed to `coast`, which slows down and ends in `springBack`. The timer `motion_`
 * serves measuring and coasting in turn, while glides run as a tagged action, and `stopScrolling`
 * ends both kinds.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"

namespace engine {

namespace {

constexpr int kGlideTag = 0x5C20;
/// How fast a coasting list loses speed, per second: within its range and beyond it.
constexpr float kFriction = 3;
constexpr float kFrictionPastEnd = 40;
/// Points a second below which it stops.
constexpr float kRestingSpeed = 40;
constexpr float kSpringSeconds = 0.2f;

}  // namespace

ScrollView::ScrollView(Size viewSize, Ref<Node> content)
    : content_(content ? std::move(content) : make<Node>()) {
    setSize(viewSize);
    setClips(true);
    // With this anchor the content's position is its bottom left corner, on which the range
    // calculations rest.
    content_->setAnchor(anchors::kBottomLeft);
    add(content_, {0, 0});
    enableTouch(0, false);
}

// A view 300 high over content 1000 high gives -700. Content only 200 high gives +100, which lies
// above `maxOffset`.
Point ScrollView::minOffset() const {
    return {width() - content_->width() * content_->scaleX(),
            height() - content_->height() * content_->scaleY()};
}

// Content smaller than the view rests at its top left.
Point ScrollView::withinRange(Point offset) const {
    // The two axes clamp in opposite order, which matters once the minimum exceeds the maximum.
    // For a minimum of 100 and a maximum of 0, x ends at 0, the left edge, and y at 100, the top
    // edge.
    return {std::min(std::max(offset.x, minOffset().x), maxOffset().x),
            std::max(std::min(offset.y, maxOffset().y), minOffset().y)};
}

void ScrollView::setOffset(Point offset) {
    // An unchanged offset returns early, so `onScroll` hears of real changes only.
    if (offset == content_->position()) return;
    content_->setPosition(offset);
    if (onScroll) onScroll();
}

void ScrollView::scrollTo(Point target, float seconds) {
    stopScrolling();
    auto glide = [this, start = offset(), target](float t) {
        setOffset(target + (start - target) * (1 - t));
    };
    run(tween(seconds, glide, Ease::SineOut), kGlideTag);
}

void ScrollView::stopScrolling() {
    motion_.cancel();
    stopAction(kGlideTag);
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!isShown() || !contains(touch.location) || isClippedAt(touch.location)) return false;
    stopScrolling();
    dragging_ = false;
    lastTouch_ = toLocal(touch.location);
    velocity_ = movedThisFrame_ = {};
    motion_ = everyFrame([this](float seconds) { measureSpeed(seconds); });
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!isShown() || !touch.isDragAlong(direction_)) return;
    const Point here = toLocal(touch.location);
    // The last touch is updated even when the move shifts nothing below, so a finger that comes
    // back into the view does not make the content jump.
    const Point move = partAlong(direction_, here - std::exchange(lastTouch_, here));
    // The move that starts the drag shifts nothing, so that the content does not jump.
    if (!std::exchange(dragging_, true) || !contains(touch.location)) return;
    movedThisFrame_ += move;
    setOffset(draggedOffset(move));
}

void ScrollView::onTouchEnded(const Touch&) {
    // The touch may have stopped a list that was out of range, so even a tap has to bring it back.
    if (!dragging_) return springBack();
    stopScrolling();
    motion_ = everyFrame([this](float seconds) { coast(seconds); });
}

void ScrollView::onTouchCancelled(const Touch&) {
    springBack();
}

// Averaged over the last few frames, as a mouse does not report in every one.
void ScrollView::measureSpeed(float seconds) {
    constexpr float kNewestShare = 0.4f;
    if (seconds <= 0) return;
    // From rest, 10 points in a frame of 0.02 s give 10 * 0.4 / 0.02 = 200 points a second; a
    // second such frame gives 200 * 0.6 + 200 = 320.
    velocity_ =
        velocity_ * (1 - kNewestShare) + std::exchange(movedThisFrame_, {}) * (kNewestShare / seconds);
}

void ScrollView::coast(float seconds) {
    const Point next = offset() + velocity_ * seconds;
    const Point overshoot = next - withinRange(next);
    // Each axis slows by itself. Within the range about 5% of the speed is left after a second,
    // exp(-3); beyond it about 45% after only 0.02 s, exp(-0.8).
    velocity_.x *= std::exp(-seconds * (overshoot.x == 0 ? kFriction : kFrictionPastEnd));
    velocity_.y *= std::exp(-seconds * (overshoot.y == 0 ? kFriction : kFrictionPastEnd));
    if (velocity_.length() < kRestingSpeed) return springBack();
    setOffset(next);
}

void ScrollView::springBack() {
    stopScrolling();
    // An axis outside the scroll direction is left where it is.
    const Point way = partAlong(direction_, withinRange(offset()) - offset());
    if (way != Point()) scrollTo(offset() + way, kSpringSeconds);
}

}  // namespace engine

#pragma once

#include <array>

#include "engine/scene/Node.h"

namespace engine {

/// How far, in inches on the screen, a finger goes from where it came down before its touch is a drag: one
/// that scrolls and presses no button. It is 7 points where the design area is shown at 160 dots per inch,
/// and clears a finger's tremble on any screen.
inline constexpr float kDragInches = 7.0f / 160;

/// The ways a view scrolls, and so the part of a finger's move that counts toward a drag on it.
enum class ScrollDirection { Horizontal, Vertical, Both };
inline constexpr std::array kScrollDirections{ScrollDirection::Horizontal, ScrollDirection::Vertical,
                                              ScrollDirection::Both};

/// The part of `move` that a view scrolling `direction` follows: across, up or down, or all of it. Its length
/// is what counts toward a drag on that view.
inline Point partAlong(ScrollDirection direction, Point move) {
    return {direction == ScrollDirection::Vertical ? 0 : move.x,
            direction == ScrollDirection::Horizontal ? 0 : move.y};
}

/// The finger, in the window's points.
struct Touch {
    Point location;
    Point previous;
    Point start;
    /// Whether the finger has been `kDragInches` from the start along `direction`: across for a horizontal
    /// view, up or down for a vertical one, in a straight line for one that scrolls both ways. So a sideways
    /// wobble on a vertical list is still a tap. Once it has, the touch stays a drag that way until it lifts.
    bool isDragAlong(ScrollDirection direction) const { return draggedAlong[static_cast<int>(direction)]; }

    /// Kept by `Input`, one for each `ScrollDirection`.
    std::array<bool, kScrollDirections.size()> draggedAlong{};
};

/// A window-sized node that can take touches and the back key. It is placed by its corner and scales about
/// its centre.
///
/// A layer joins the touch handlers when it enters the stage, before its children. Lower priority is asked
/// first; among equals, the newest. Every layer that listens for the back key gets it, the oldest first.
class Layer : public Node {
public:
    Layer();

    /// Builds the layer. `make` calls it, once, right after the constructor.
    virtual bool init() { return true; }

    /// Takes touches at `priority`. One that it claims is hidden from later handlers if it `swallows`.
    void enableTouch(int priority, bool swallows = true);
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    /// 0 at first.
    void setTouchPriority(int priority);
    int touchPriority() const { return touchPriority_; }
    /// True at first.
    void setSwallowsTouches(bool swallows) { swallows_ = swallows; }
    bool swallowsTouches() const { return swallows_; }
    void setBackKeyEnabled(bool enabled);

    /// True claims the touch: its moves and its end then come here.
    virtual bool onTouchBegan(const Touch&) { return true; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    virtual void keyBackClicked() {}

private:
    void onMade() final;
    void onStageChanged() final;

    int touchPriority_ = 0;
    bool touchEnabled_ = false;
    bool swallows_ = true;
    bool backKeyEnabled_ = false;
};

}  // namespace engine

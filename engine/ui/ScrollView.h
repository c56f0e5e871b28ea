#pragma once

#include <functional>

#include "engine/scene/Layer.h"

namespace engine {

/// A clipped view on to a content node that the finger drags; let go, it coasts and springs back into range.
/// Its own size is the view's. It takes touches at priority 0 and does not swallow them.
class ScrollView : public Layer {
public:
    using Direction = ScrollDirection;

    /// The content's size sets the range. Without one, the view makes an empty node.
    explicit ScrollView(Size viewSize, Ref<Node> content = nullptr);

    /// What scrolls: add the rows to this.
    Node* content() const { return content_; }
    Direction direction() const { return direction_; }
    /// Both at first.
    virtual void setDirection(Direction direction) { direction_ = direction; }

    /// The content's position in the view, between `minOffset` (its top right in view) and `maxOffset`.
    Point offset() const { return content_->position(); }
    Point minOffset() const;
    Point maxOffset() const { return {}; }
    void setOffset(Point offset);
    /// Glides there, ending any other motion.
    void scrollTo(Point offset, float seconds);
    /// Ends coasting and gliding.
    void stopScrolling();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    /// Called whenever the offset changes.
    std::function<void()> onScroll;

protected:
    /// The offset after the finger has moved by `move`, which is already cut to the direction.
    virtual Point draggedOffset(Point move) const { return offset() + move; }

private:
    Point withinRange(Point offset) const;
    void measureSpeed(float seconds);
    void coast(float seconds);
    void springBack();

    Ref<Node> content_;
    Direction direction_ = Direction::Both;
    bool dragging_ = false;
    Point lastTouch_;
    Point movedThisFrame_;
    Point velocity_;
    Timer motion_;
};

}  // namespace engine

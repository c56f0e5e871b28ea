#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Colour.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Timer.h"

namespace engine {

class Painter;

inline constexpr int kNoTag = -1;

namespace anchors {
inline constexpr Point kBottomLeft{0, 0};
inline constexpr Point kBottom{0.5f, 0};
inline constexpr Point kLeft{0, 0.5f};
inline constexpr Point kCentre{0.5f, 0.5f};
inline constexpr Point kRight{1, 0.5f};
inline constexpr Point kTopLeft{0, 1};
}  // namespace anchors

/// A place in the scene graph. It owns its children, whose positions count from its bottom-left corner, and
/// its actions, timers and observers, so their callbacks may capture `this`.
class Node : public Counted {
public:
    Node();
    ~Node() override;

    // Children.

    /// Adds a child and returns it. Children draw by z, ties in the order added, negative z behind the
    /// parent.
    template <class T>
    T* add(const Ref<T>& child, int z = 0) {
        adopt(child.get(), z);
        return child.get();
    }
    /// Places a child, adds it and returns it.
    template <class T>
    T* add(const Ref<T>& child, Point position, int z = 0) {
        child->setPosition(position);
        return add(child, z);
    }
    /// Leaves the parent and ends every action, timer and observer here and below. Safe from any callback:
    /// the node lives, and `Weak` handles see it, until the frame is over.
    void remove();
    /// Leaves the parent but keeps its actions and timers, which wait until it is on stage again.
    void detach();
    void removeChildren();
    /// Removes the first child with this tag, if there is one.
    void removeChild(int tag);
    /// The first child with this tag, if it is a T; otherwise null.
    template <class T = Node>
    T* child(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    /// In drawing order. Copy the list before a loop that adds or removes children.
    const std::vector<Ref<Node>>& children() const { return children_; }
    Node* parent() const { return parent_; }
    int z() const { return z_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    bool isOnStage() const { return onStage_; }

    // Place and shape.

    Point position() const { return position_; }
    void setPosition(Point position) { position_ = position; }
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    /// The middle of the node, in its own coordinates: where to put a centred child.
    Point middle() const { return size_.centre(); }
    /// The point, in fractions of the size, that stands at the position and about which the node scales and
    /// turns.
    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor) { anchor_ = anchor; }
    /// Makes the position that of the bottom-left corner, whatever the anchor. Layers start so.
    void setPlacedByCorner(bool byCorner) { placedByCorner_ = byCorner; }
    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    /// Degrees clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// Turns the node about its upright axis; at 90 degrees it is seen edge-on.
    void setYaw(float degrees) { yaw_ = degrees; }

    Transform transform() const;
    Transform worldTransform() const;
    Point toWorld(Point local) const { return worldTransform().apply(local); }
    Point toLocal(Point world) const { return worldTransform().unapply(world); }
    /// The box around the node in its parent's coordinates, and in the window's.
    Rect box() const { return transform().apply(Rect({}, size_)); }
    Rect worldBox() const { return worldTransform().apply(Rect({}, size_)); }
    /// Whether a point of the window lies within the node's own rectangle.
    bool contains(Point world) const { return Rect({}, size_).contains(toLocal(world)); }

    // Look.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// 0 to 255.
    int opacity() const { return tint_.a; }
    void setOpacity(int opacity);
    Colour colour() const { return {tint_.r, tint_.g, tint_.b}; }
    /// Leaves the opacity as it is.
    void setColour(Colour colour) { tint_ = {colour.r, colour.g, colour.b, tint_.a}; }
    /// Lets this node's opacity and colour reach everything below it.
    void setTintsChildren(bool tints) { tintsChildren_ = tints; }
    /// Lets the parent's opacity and colour reach this node, as with a button's own pictures.
    void setTintedByParent(bool tinted) { tintedByParent_ = tinted; }
    /// Cuts off what is drawn outside this node's rectangle.
    void setClips(bool clips) { clips_ = clips; }

    /// Whether this node and all above it are visible.
    bool isShown() const;
    /// Whether a node above cuts this one off at a point of the window.
    bool isClippedAt(Point world) const;
    /// The part of the world box that the window and the clipping nodes let through; empty if not shown.
    Rect shownBox() const;
    /// The opacity that the node is drawn with, counting what reaches it from above.
    int shownOpacity() const;
    /// The file or frame that the node shows (a button: its normal picture); empty if none.
    virtual std::string pictureName() const { return {}; }

    // Actions and timers. They run only while the node is on stage; those started earlier wait for it.

    void run(Action action, int tag = kNoTag);
    void stopAction(int tag);
    void stopActions();
    bool isRunning(int tag) const;
    bool hasActions() const;

    Timer after(float seconds, std::function<void()> callback);
    Timer every(float seconds, std::function<void()> callback);
    Timer everyFrame(std::function<void()> callback);
    /// The callback is given the frame's length in seconds.
    Timer everyFrame(std::function<void(float)> callback);
    void stopTimers();
    /// Calls back at each `Director::notify` of `name`, from now until the node is removed or its scene ends.
    Timer observe(std::string name, std::function<void()> callback);

protected:
    /// Runs when the node and its children have come on stage. An override need not call its base.
    virtual void onEnter() {}
    /// Runs when the node and its children have left the stage.
    virtual void onExit() {}
    /// Draws the node itself, in its own coordinates.
    virtual void draw(Painter&) const {}

private:
    friend class Director;
    friend class Layer;

    /// Runs on entering and on leaving the stage, before the children follow.
    virtual void onStageChanged() {}
    void adopt(Node* child, int z);
    void insertChild(Ref<Node> child, int z);
    Node* findChild(int tag) const;
    void enterStage();
    void leaveStage();
    void endTasks();
    Timer start(const Ref<Task>& task);
    void drawTree(Painter& painter, const Transform& parentToWorld, Colour inherited) const;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<Ref<Task>> tasks_;
    Point position_;
    Size size_;
    Point anchor_;
    Point scale_{1, 1};
    float rotation_ = 0;
    float yaw_ = 0;
    Colour tint_;
    int z_ = 0;
    int tag_ = kNoTag;
    int arrival_ = 0;
    int arrivals_ = 0;
    bool visible_ = true;
    bool onStage_ = false;
    bool placedByCorner_ = false;
    bool tintsChildren_ = false;
    bool tintedByParent_ = false;
    bool clips_ = false;
};

}  // namespace engine

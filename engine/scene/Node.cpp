/*
 * Keeps the scene tree, moves nodes on and off stage, holds their tasks, and works out where and
 * how they are drawn. Adding a child detaches it from its old parent, inserts it by z and, if the
 * new parent is on stage, sends it through enterStage, which hands its tasks to the Scheduler.
 * Leaving the stage needs no matching call, because a task whose node is off stage is not due and
 * the next sweep drops it. Callbacks may change the tree midway, so the methods that move nodes
 * hold a counted reference or loop over a copy.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/action/Actions.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace engine {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

class EachFrame : public CopyableStep<EachFrame> {
public:
    explicit EachFrame(std::function<void(float)> callback) : callback_(std::move(callback)) {}

    bool advance(Turn& turn) override {
        callback_(turn.time);
        // Unfinished after each turn, so the task goes on until something ends it.
        return false;
    }

private:
    std::function<void(float)> callback_;
};

bool isRunningAction(const Ref<Task>& task) {
    return task->kind() == Task::Kind::Action && task->isRunning();
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    for (const auto& task : tasks_) task->end();
    // A child may outlive this node through another reference, and must not point back to it.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::adopt(Node* child, int z) {
    // The old parent may hold the last other reference, which detach drops.
    const Ref<Node> held(child);
    child->detach();
    insertChild(held, z);
    if (onStage_) child->enterStage();
}

void Node::insertChild(Ref<Node> child, int z) {
    child->parent_ = this;
    child->z_ = z;
    // children_ is in z order, so enterStage needs this number to recover the order of adding.
    child->arrival_ = ++arrivals_;
    // The place is after the children of equal z: a new child of z 0 among 0, 0, 1 goes to index
    // 2.
    const auto place =
        std::ranges::upper_bound(children_, z, {}, [](const Ref<Node>& each) { return each->z_; });
    children_.insert(place, std::move(child));
}

void Node::detach() {
    if (!parent_) return;
    const Ref<Node> self(this);
    // Held until the next sweep, so that a callback still running in this node does not lose its
    // object.
    if (hasDirector()) director().scheduler().keep(self);
    if (onStage_) leaveStage();
    // An onExit may have taken the node off its parent already.
    if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, self);
}

void Node::remove() {
    const Ref<Node> self(this);
    // Detaching comes first, so that tasks started by an onExit are ended as well.
    detach();
    endTasks();
}

void Node::removeChildren() {
    for (const auto& child : std::vector(children_)) child->remove();
}

void Node::removeChild(int tag) {
    if (Node* found = findChild(tag)) found->remove();
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(children_, tag, [](const Ref<Node>& child) { return child->tag_; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::enterStage() {
    onStage_ = true;
    onStageChanged();
    for (const auto& task : tasks_) director().scheduler().schedule(task);

    // In the order added, so that of two touch handlers the one added later is the newer.
    std::vector entering = children_;
    std::ranges::sort(entering, {}, [](const Ref<Node>& child) { return child->arrival_; });
    for (const auto& child : entering) {
        // Callbacks of the earlier children may have moved this one away, or taken the whole node
        // off stage.
        if (onStage_ && child->parent_ == this && !child->onStage_) child->enterStage();
    }
    if (onStage_) onEnter();
}

void Node::leaveStage() {
    onStage_ = false;
    onStageChanged();
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this && child->onStage_) child->leaveStage();
    }
    onExit();
}

void Node::endTasks() {
    for (const auto& task : std::exchange(tasks_, {})) task->end(RunState::NodeRemoved);
    for (const auto& child : children_) child->endTasks();
}

Transform Node::transform() const {
    Transform map{{scale_.x, 0}, {0, scale_.y}, {}};
    if (yaw_ != 0) map.xAxis.x *= std::cos(yaw_ * kRadiansPerDegree);
    if (rotation_ != 0) {
        const float sine = std::sin(rotation_ * kRadiansPerDegree);
        const float cosine = std::cos(rotation_ * kRadiansPerDegree);
        // The turn is applied after scale and yaw, so a node with unequal scales is not skewed.
        map = Transform{{cosine, -sine}, {sine, cosine}, {}} * map;
    }
    const Point pivot(anchor_.x * size_.width, anchor_.y * size_.height);
    // The pivot must land on the position. With size 100 by 50, a centred anchor and scale 2, the
    // pivot (50, 25) maps to (100, 50), so position (200, 100) gives origin (100, 50). Placed by
    // corner, the origin is (150, 75), and at scale 1 it is the position itself.
    map.origin = position_ + ((placedByCorner_ ? pivot : Point()) - map.apply(pivot));
    return map;
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * transform() : transform();
}

void Node::setOpacity(int opacity) {
    tint_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, kOpaque));
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

// The node's own clipping does not count, just that of the nodes above it.
bool Node::isClippedAt(Point world) const {
    return parent_ && ((parent_->clips_ && !parent_->contains(world)) || parent_->isClippedAt(world));
}

Rect Node::shownBox() const {
    if (!isShown()) return {};
    Rect shown = worldBox().intersection({{}, windowSize()});
    for (const Node* above = parent_; above; above = above->parent_) {
        if (above->clips_) shown = shown.intersection(above->worldBox());
    }
    return shown;
}

int Node::shownOpacity() const {
    Colour shown = tint_;
    bool follows = tintedByParent_;
    for (const Node* above = parent_; above; above = above->parent_) {
        follows = follows || above->tintsChildren_;
        if (follows) shown = shown * above->tint_;
        follows = follows && above->tintedByParent_;
    }
    return shown.a;
}

void Node::drawTree(Painter& painter, const Transform& parentToWorld, Colour inherited) const {
    if (!visible_) return;
    const Transform toWorld = parentToWorld * transform();
    const Colour tint = tint_ * inherited;
    const Rect outerClip = painter.clip();
    if (clips_) painter.setClip(outerClip.intersection(toWorld.apply(Rect({}, size_))));

    auto drawChild = [&](const Ref<Node>& child) {
        child->drawTree(painter, toWorld, tintsChildren_ || child->tintedByParent_ ? tint : inherited);
    };
    const auto inFront =
        std::ranges::find_if(children_, [](const Ref<Node>& child) { return child->z_ >= 0; });
    std::for_each(children_.begin(), inFront, drawChild);
    // The children are visited even at zero opacity, since they need not take this tint.
    if (tint.a > 0) {
        painter.setPen(toWorld, tint);
        draw(painter);
    }
    std::for_each(inFront, children_.end(), drawChild);

    if (clips_) painter.setClip(outerClip);
}

Timer Node::start(const Ref<Task>& task) {
    // Ended tasks stay listed until the next start clears them out. A callback may cancel its own
    // timer and start another here: the Scheduler still holds the old task until its sweep, so the
    // running callback is not destroyed.
    std::erase_if(tasks_, [](const Ref<Task>& each) { return !each->isRunning(); });
    tasks_.push_back(task);
    if (onStage_) director().scheduler().schedule(task);
    return Timer(*task);
}

void Node::run(Action action, int tag) {
    start(make<Task>(*this, Task::Kind::Action, std::move(action), tag));
}

void Node::stopAction(int tag) {
    for (const auto& task : tasks_) {
        // Ending marks the task and leaves it in the list, so the loop is undisturbed. Timers
        // carry kNoTag too, and the check of the kind spares them when that tag is given.
        if (isRunningAction(task) && task->tag() == tag) task->end();
    }
}

void Node::stopActions() {
    for (const auto& task : tasks_) {
        if (isRunningAction(task)) task->end();
    }
}

bool Node::isRunning(int tag) const {
    return std::ranges::any_of(
        tasks_, [tag](const auto& task) { return isRunningAction(task) && task->tag() == tag; });
}

bool Node::hasActions() const {
    return std::ranges::any_of(tasks_, isRunningAction);
}

Timer Node::after(float seconds, std::function<void()> callback) {
    return start(
        make<Task>(*this, Task::Kind::Timer, sequence(wait(seconds), call(std::move(callback))), kNoTag));
}

Timer Node::every(float seconds, std::function<void()> callback) {
    return start(make<Task>(*this, Task::Kind::Timer,
                            forever(sequence(wait(seconds), call(std::move(callback)))), kNoTag));
}

Timer Node::everyFrame(std::function<void()> callback) {
    return everyFrame([callback = std::move(callback)](float) { callback(); });
}

Timer Node::everyFrame(std::function<void(float)> callback) {
    return start(make<Task>(*this, Task::Kind::Timer,
                            Action(std::make_unique<EachFrame>(std::move(callback))), kNoTag));
}

void Node::stopTimers() {
    for (const auto& task : tasks_) {
        if (task->kind() == Task::Kind::Timer) task->end();
    }
}

Timer Node::observe(std::string name, std::function<void()> callback) {
    const auto task = make<Task>(*this, Task::Kind::Observer, call(std::move(callback)), kNoTag);
    // Registered even off stage, and notify asks just whether the task is running, so a detached
    // node is still called. The start below lists the task with the node, so that removal ends it;
    // schedule passes over observers.
    director().scheduler().observe(std::move(name), task);
    return start(task);
}

}  // namespace engine

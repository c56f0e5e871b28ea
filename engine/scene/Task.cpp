/*
 * Gives an action its turns until it finishes or is ended.
 */
#include "engine/scene/Task.h"

#include "engine/scene/Node.h"

namespace engine {

Task::Task(Node& node, Kind kind, Action action, int tag)
    : node_(node), action_(std::move(action)), kind_(kind), tag_(tag) {}

bool Task::isDue() const {
    return isRunning() && node_.isOnStage();
}

void Task::advance(float seconds) {
    // The action may remove the node, and node_ is a plain reference.
    const Ref<Node> keptAlive(&node_);
    Turn turn{node_, seconds, state_};
    if (action_.advance(turn) && kind_ != Kind::Observer) end();
}

void Task::end(RunState why) {
    // The first reason stands; later calls change nothing.
    if (isRunning()) state_ = why;
}

}  // namespace engine

#pragma once

#include "engine/action/Action.h"
#include "engine/action/Step.h"
#include "engine/base/Ref.h"

namespace engine {

/// An action at work on a node. Timers and observers are actions too, told apart by their kind.
class Task : public Counted {
public:
    enum class Kind { Action, Timer, Observer };

    Task(Node& node, Kind kind, Action action, int tag);

    Kind kind() const { return kind_; }
    int tag() const { return tag_; }
    bool isRunning() const { return state_ == RunState::Running; }
    /// Whether it is running and its node is on stage.
    bool isDue() const;
    /// Gives a running task its turn. An observer stays ready for the next.
    void advance(float seconds);
    void end(RunState why = RunState::Ended);

private:
    friend class Scheduler;

    Node& node_;
    Action action_;
    Kind kind_;
    int tag_;
    RunState state_ = RunState::Running;
    bool scheduled_ = false;
};

}  // namespace engine

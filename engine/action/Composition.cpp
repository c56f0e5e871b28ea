// The actions that take no time, and those made of other actions.

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/action/Step.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Marks a repeat without end. `repeat` raises negative counts to 0, so only `forever` passes this.
constexpr int kEndless = -1;

// Runs its steps on one shared turn, each getting the time the one before left over: with 0.5 s in
// hand, a wait of 0.2 s leaves 0.3 s for the next step in the same frame.
class Sequence : public CopyableStep<Sequence> {
public:
    explicit Sequence(std::vector<Action> steps) : steps_(std::move(steps)) {}

    bool advance(Turn& turn) override {
        for (; next_ < steps_.size(); ++next_) {
            // The state is checked before each step because a callback may have ended the action.
            // `next_` is kept on return, so the next frame resumes at the unfinished step.
            if (turn.state == RunState::Ended || !steps_[next_].advance(turn)) return false;
        }
        next_ = 0;
        return true;
    }

private:
    std::vector<Action> steps_;
    std::size_t next_ = 0;
};

class Together : public CopyableStep<Together> {
public:
    explicit Together(std::vector<Action> parts) : parts_(std::move(parts)), finished_(parts_.size()) {}

    bool advance(Turn& turn) override {
        float leastLeft = turn.time;
        for (std::size_t i = 0; i < parts_.size() && turn.state != RunState::Ended; ++i) {
            // A part that finished in an earlier frame has made itself ready to run again, so
            // advancing it here would restart it.
            if (finished_[i]) continue;
            // Each part works on a copy, so all begin with the same time. The least remainder
            // belongs to the part that ended last: from 0.5 s, parts of 0.2 s and 0.4 s leave 0.3
            // s and 0.1 s, and 0.1 s is passed on.
            Turn own = turn;
            finished_[i] = parts_[i].advance(own);
            leastLeft = std::min(leastLeft, own.time);
        }
        turn.time = leastLeft;
        if (std::ranges::count(finished_, false) > 0) return false;
        finished_.assign(parts_.size(), false);
        return true;
    }

private:
    std::vector<Action> parts_;
    std::vector<bool> finished_;
};

class Repeat : public CopyableStep<Repeat> {
public:
    Repeat(Action action, int times) : action_(std::move(action)), times_(times) {}

    // May go round several times in a frame: with 0.5 s in hand, a 0.2 s action finishes twice and
    // is halfway through its third round. A count of 0 finishes without running the action.
    bool advance(Turn& turn) override {
        while (times_ == kEndless || done_ < times_) {
            const float before = turn.time;
            // Stricter than a sequence: once the node is removed no new round starts, even of
            // instant actions.
            if (turn.state != RunState::Running || !action_.advance(turn)) return false;
            if (times_ != kEndless) {
                ++done_;
            } else if (turn.time >= before) {
                return false;  // An endless action that takes no time runs once a frame.
            }
        }
        done_ = 0;
        return true;
    }

private:
    Action action_;
    int times_;
    int done_ = 0;
};

class Call : public CopyableStep<Call> {
public:
    explicit Call(std::function<void(Node&)> callback) : callback_(std::move(callback)) {}

    bool advance(Turn& turn) override {
        if (callback_) callback_(turn.node);
        // The callback may have removed the node or stopped the action. With no time left, a timed
        // step after this one cannot progress, while instant ones can still run.
        if (turn.state != RunState::Running) turn.time = 0;
        return true;
    }

private:
    std::function<void(Node&)> callback_;
};

}  // namespace

Action sequence(std::vector<Action> steps) {
    return Action(std::make_unique<Sequence>(std::move(steps)));
}

Action together(std::vector<Action> parts) {
    return Action(std::make_unique<Together>(std::move(parts)));
}

Action repeat(Action action, int times) {
    return Action(std::make_unique<Repeat>(std::move(action), std::max(times, 0)));
}

Action forever(Action action) {
    return Action(std::make_unique<Repeat>(std::move(action), kEndless));
}

Action call(std::function<void(Node&)> callback) {
    return Action(std::make_unique<Call>(std::move(callback)));
}

Action call(std::function<void()> callback) {
    // Wrapped in the lambda below, an empty function would pass the check in `Call` and throw when
    // called.
    if (!callback) return {};
    return call([callback = std::move(callback)](Node&) { callback(); });
}

Action show() {
    return call([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return call([](Node& node) { node.setVisible(false); });
}

Action place(Point position) {
    return call([position](Node& node) { node.setPosition(position); });
}

Action removeSelf() {
    return call([](Node& node) { node.remove(); });
}

}  // namespace engine

#pragma once

#include <memory>

namespace engine {

class Node;

/// Whether an action goes on: it is running, its node was removed under it, or it has ended or been stopped.
enum class RunState { Running, NodeRemoved, Ended };

/// An action's turn in one frame.
struct Turn {
    Node& node;
    /// The part of the frame not used up yet, in seconds.
    float time;
    const RunState& state;
};

/// The working part of an `Action`.
class Step {
public:
    virtual ~Step() = default;

    virtual std::unique_ptr<Step> clone() const = 0;
    /// Uses up as much of the turn's time as it needs. True when finished; it is then ready to run again.
    virtual bool advance(Turn& turn) = 0;
};

/// A step that is cloned by copying.
template <class Derived>
class CopyableStep : public Step {
public:
    std::unique_ptr<Step> clone() const final {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine

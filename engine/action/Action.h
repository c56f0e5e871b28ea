#pragma once

#include <memory>

namespace engine {

class Step;
struct Turn;

/// Something that happens to a node over time; see Actions.h. It is a value: each copy runs by itself.
class Action {
public:
    /// Does nothing and takes no time.
    Action();
    explicit Action(std::unique_ptr<Step> step);
    Action(const Action& other);
    Action(Action&& other) noexcept;
    Action& operator=(Action other) noexcept;
    ~Action();

    /// Plays the action for one turn; true when it has finished.
    bool advance(Turn& turn);

private:
    std::unique_ptr<Step> step_;
};

}  // namespace engine

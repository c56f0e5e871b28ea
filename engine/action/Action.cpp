/*
 * Gives each copy of an action its own clone of the step, progress included; an action without a
 * step finishes at once and uses no time.
 */
#include "engine/action/Action.h"

#include <utility>

#include "engine/action/Step.h"

namespace engine {

Action::Action() = default;
Action::Action(std::unique_ptr<Step> step) : step_(std::move(step)) {}
Action::Action(const Action& other) : step_(other.step_ ? other.step_->clone() : nullptr) {}
Action::Action(Action&& other) noexcept = default;
Action::~Action() = default;

// Taken by value, so any cloning is done before the old step is dropped.
Action& Action::operator=(Action other) noexcept {
    step_ = std::move(other.step_);
    return *this;
}

bool Action::advance(Turn& turn) {
    return !step_ || step_->advance(turn);
}

}  // namespace engine

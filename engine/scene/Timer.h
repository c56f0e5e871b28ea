#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Task;

/// A way to cancel a node's timer or observer early. Dropping the handle cancels nothing.
class Timer {
public:
    Timer() = default;
    explicit Timer(Task& task);

    /// Harmless on an empty handle, after the end, and from the timer's own callback.
    void cancel();

private:
    Weak<Task> task_;
};

}  // namespace engine

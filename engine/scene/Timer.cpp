/*
 * Ends a task through a weak handle, if it still exists.
 */
#include "engine/scene/Timer.h"

#include "engine/scene/Task.h"

namespace engine {

Timer::Timer(Task& task) : task_(&task) {}

void Timer::cancel() {
    if (task_) task_->end();
}

}  // namespace engine

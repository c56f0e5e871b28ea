#include "engine/scene/Timer.h"

#include "engine/scene/Task.h"

namespace engine {

Timer::Timer(Task& task) : task_(&task) {}

void Timer::cancel() {
    if (task_) task_->end();
}

bool Timer::isActive() const {
    return task_ && task_->isRunning();
}

}  // namespace engine

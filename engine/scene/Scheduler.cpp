#include "engine/scene/Scheduler.h"

namespace engine {

void Scheduler::schedule(const Ref<Task>& task) {
    if (task->kind() == Task::Kind::Observer || std::exchange(task->scheduled_, true)) return;
    tasks_.push_back(task);
}

void Scheduler::advance(float seconds) {
    // NOLINTNEXTLINE(modernize-loop-convert): by index, as callbacks add to the list.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        Task* task = tasks_[i];
        if (task->isDue()) task->advance(seconds);
    }
}

void Scheduler::observe(std::string name, Ref<Task> task) {
    observers_.push_back({std::move(name), std::move(task)});
}

void Scheduler::notify(std::string_view name) {
    // NOLINTNEXTLINE(modernize-loop-convert): by index, as callbacks add to the list.
    for (std::size_t i = 0, count = observers_.size(); i < count; ++i) {
        Task* task = observers_[i].task;
        if (observers_[i].name == name && task->isRunning()) task->advance(0);
    }
}

void Scheduler::sweep() {
    // Destructors may start tasks or remove nodes, so nothing is destroyed while a list is being edited.
    std::vector<Ref<Task>> dropped;
    std::erase_if(tasks_, [&](const Ref<Task>& task) {
        task->scheduled_ = task->isDue();
        if (!task->scheduled_) dropped.push_back(task);
        return !task->scheduled_;
    });
    std::erase_if(observers_, [&](const Observer& observer) {
        if (!observer.task->isRunning()) dropped.push_back(observer.task);
        return !observer.task->isRunning();
    });
    dropped.clear();
    while (!kept_.empty()) std::exchange(kept_, {});
}

}  // namespace engine

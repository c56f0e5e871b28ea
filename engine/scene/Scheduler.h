#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Task.h"

namespace engine {

/// Gives the tasks of the nodes on stage their turn each frame, in the order in which they started, and keeps
/// removed nodes alive until no callback can still be using them.
class Scheduler {
public:
    /// Its first turn is in the next `advance`. It drops out when it ends or its node leaves the stage.
    void schedule(const Ref<Task>& task);
    void advance(float seconds);

    void observe(std::string name, Ref<Task> task);
    void notify(std::string_view name);

    void keep(Ref<Node> node) { kept_.push_back(std::move(node)); }
    /// Lets go of the kept nodes and of the tasks that are no longer due.
    void sweep();

private:
    struct Observer {
        std::string name;
        Ref<Task> task;
    };

    std::vector<Ref<Task>> tasks_;
    std::vector<Observer> observers_;
    std::vector<Ref<Node>> kept_;
};

}  // namespace engine

#pragma once

#include "core/singletons/singleton_mb.h"
#include "core/tasks/task.h"

namespace Tarvo {

/// The owner of every task's routine; it survives scene changes.
class TaskManager : public SingletonMB<TaskManager> {
public:
    /// A task that has not been started.
    static Task CreateTask(Routine routine) { return Task(std::move(routine), false); }
};

}  // namespace Tarvo

/*
 * Runs a routine under the task manager and tells the registered handlers how it ended. The
 * handles of a task share one `TaskState`, which holds the run and the flags. The list of handlers
 * has its own shared pointer, because the run's report needs it even after the last handle has
 * gone.
 */
#include "core/tasks/task.h"

#include <vector>

#include "core/tasks/task_manager.h"
#include "engine/routine/call_after.h"

namespace Tarvo {

struct Task::TaskState {
    RoutineHandle run;
    /// Shared with the run, which may outlive every handle.
    std::shared_ptr<std::vector<FinishedHandler>> finished =
        std::make_shared<std::vector<FinishedHandler>>();
    bool paused = false;
    bool stopped = false;
};

Task::Task(Routine routine, bool autoStart) : state_(std::make_shared<TaskState>()) {
    const TaskManager& manager = TaskManager::instance();
    // The report captures only the list. Capturing `state_` would make a cycle, since the state
    // owns the run that holds the report.
    const auto report = [finished = state_->finished](RoutineStatus outcome) {
        // The list is emptied before the first call, so a handler may add or remove handlers
        // without disturbing this loop, and none is called twice for one end.
        for (const FinishedHandler& handler : std::exchange(*finished, {})) {
            handler(outcome == RoutineStatus::Stopped);
        }
    };
    state_->run = RoutineHandle(std::move(routine), manager, {&manager, report});
    if (autoStart) Start();
}

void Task::Start() {
    if (state_) state_->run.Start();
}

void Task::Stop() {
    if (!state_) return;
    // The flag makes `Running` answer false at once, although the run itself ends only after its
    // current wait.
    state_->stopped = true;
    state_->run.StopAfterWait();
}

void Task::Pause() {
    if (state_) state_->run.SetPaused(state_->paused = true);
}

void Task::Unpause() {
    if (state_) state_->run.SetPaused(state_->paused = false);
}

bool Task::Running() const {
    return state_ && !state_->stopped && state_->run.running();
}

bool Task::Paused() const {
    return state_ && state_->paused;
}

void Task::AddFinished(FinishedHandler handler) {
    if (state_) state_->finished->push_back(std::move(handler));
}

void Task::RemoveFinished(const FinishedHandler& handler) {
    if (state_) std::erase(*state_->finished, handler);
}

namespace TaskUtil {

Task DelayCall(float delay, Action action, bool realtime) {
    return Task((realtime ? WaitRealtime : WaitTime)(delay, std::move(action)));
}

Routine WaitTime(float delay, Action action) {
    return CallAfter(Seconds(delay), std::move(action));
}

Routine WaitRealtime(float delay, Action action) {
    return CallAfter(RealSeconds(delay), std::move(action));
}

}  // namespace TaskUtil
}  // namespace Tarvo

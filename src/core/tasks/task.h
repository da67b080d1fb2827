#pragma once

#include <memory>

#include "engine/base/callback.h"
#include "engine/routine/routine.h"

namespace Tarvo {

/// A routine that runs on its own, whatever becomes of the object or scene that started it. Copies
/// control the same task and dropping them does not stop it; an empty handle ignores every call.
class Task {
public:
    /// Hears the task's end: true when `Stop` caused it.
    using FinishedHandler = Callback<bool>;

    Task() = default;
    explicit Task(Routine routine, bool autoStart = true);

    /// Makes the routine's first step inside the call.
    void Start();

    /// The routine makes no further step. The end is reported once its current wait is over.
    void Stop();

    /// A wait that has begun runs its course all the same.
    void Pause();
    void Unpause();

    bool Running() const;
    bool Paused() const;

    void AddFinished(FinishedHandler handler);
    void RemoveFinished(const FinishedHandler& handler);

    explicit operator bool() const { return state_ != nullptr; }

private:
    struct TaskState;

    std::shared_ptr<TaskState> state_;
};

namespace TaskUtil {

/// Calls `action` once after `delay` seconds of scaled, or real, time.
Task DelayCall(float delay, Action action, bool realtime = false);

Routine WaitTime(float delay, Action action);
Routine WaitRealtime(float delay, Action action);

}  // namespace TaskUtil
}  // namespace Tarvo

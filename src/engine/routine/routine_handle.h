#pragma once

#include <exception>
#include <memory>

#include "engine/base/callback.h"
#include "engine/routine/routine.h"

namespace Tarvo {

class RoutineRun;

enum class RoutineStatus { NotStarted, Running, Completed, Failed, Stopped };

/// Controls one run of a routine. Copies control the same run, dropping them does not stop it, and
/// every operation of an empty handle does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;

    /// Prepares a run that is stopped when `owner` is destroyed. `onEnded` hears how it ended.
    RoutineHandle(Routine routine, const Object& owner, Callback<RoutineStatus> onEnded = {});

    /// Makes the routine's first step inside the call. A run starts only once.
    void Start();

    /// The routine is never resumed again. It may stop itself, and then runs up to its next wait.
    void Stop();

    /// As `Stop`, but the end is reported only when the routine's current wait is over.
    void StopAfterWait();

    /// A paused routine's wait runs its course, but the routine is not resumed.
    void SetPaused(bool paused);

    RoutineStatus status() const;
    bool running() const { return status() == RoutineStatus::Running; }

    /// What a failed routine threw. It has been logged.
    std::exception_ptr error() const;

private:
    std::shared_ptr<RoutineRun> run_;
};

/// The frame loop's side of the routines.
namespace Routines {

/// Resumes, in the order of their start, the routines whose wait is over.
void ResumeDue();
void ResumeAtEndOfFrame();

/// Forgets the routines that have ended or lost their owner.
void Sweep();

}  // namespace Routines
}  // namespace Tarvo

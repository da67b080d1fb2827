/*
 * Runs coroutines in steps driven by the frame loop. Starting a handle lists its run and executes
 * the first step; awaiting a wait calls `Suspend` on the current run, which notes the innermost
 * coroutine and when it is due. The two resume passes then continue the runs whose wait is over,
 * and `Sweep` drops the finished ones. Coroutine code goes through `Execute`, which tracks the
 * current run, catches errors and puts off destroying the frames until the code has returned.
 */
#include "engine/routine/routine_handle.h"

#include <algorithm>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/engine.h"
#include "engine/routine/waits.h"

namespace Tarvo {
namespace {

struct RoutineState {
    // In order of starting. The list shares ownership, so a run goes on when its handles are
    // dropped.
    std::vector<std::shared_ptr<RoutineRun>> runs;
    std::int64_t endsOfFrame = 0;
};

RoutineState& state() {
    return EngineState<RoutineState>();
}

}  // namespace

/// One run of a routine: its chain of coroutine frames and what the innermost one waits for.
class RoutineRun {
public:
    // `innermost_` reads the frame out of `routine_`, which works because `routine_` is declared,
    // and so initialised, first.
    RoutineRun(Routine routine, LifeId owner, Callback<RoutineStatus> onEnded)
        : routine_(std::move(routine)),
          innermost_(routine_.frame_),
          owner_(owner),
          onEnded_(std::move(onEnded)) {}

    /// The run whose code is executing now.
    static inline RoutineRun* current = nullptr;

    bool paused = false;
    bool stopsAfterWait = false;

    // A run whose owner is gone reads as stopped at once, while `status_` stays `Running` until
    // `Sweep` ends it and reports that.
    RoutineStatus status() const {
        return status_ == RoutineStatus::Running && !owner_.alive() ? RoutineStatus::Stopped
                                                                    : status_;
    }
    const std::exception_ptr& error() const { return error_; }

    void Start() {
        status_ = RoutineStatus::Running;
        Continue();
    }

    void Suspend(std::coroutine_handle<> waiting, FrameWait wait, PolledWait* polled) {
        innermost_ = waiting;
        kind_ = wait.kind;
        polled_ = polled;
        // The number of the current pass, which `ResumeIfDue` compares so that a wait never ends
        // in the pass it began in.
        waitBegan_ = kind_ == FrameWait::Kind::EndOfFrame ? state().endsOfFrame : Time::frame();
        // `WaitClock` depends on `kind_`, which must be set by now. Half a second from time 2 is
        // due at 2.49999.
        deadline_ = WaitClock() + wait.seconds - TIME_TOLERANCE;
    }

    void ResumeIfDue(bool atEndOfFrame) {
        if (status() != RoutineStatus::Running) return;
        if (atEndOfFrame != (kind_ == FrameWait::Kind::EndOfFrame)) return;
        if (waitBegan_ == (atEndOfFrame ? state().endsOfFrame : Time::frame())) return;
        if (WaitClock() >= deadline_ && IsPollOver()) Continue();
    }

    // The first outcome stands, and a run that has not started is left alone. When the routine
    // ends itself, only the status is set here and `Execute` releases the frames later, since a
    // coroutine must not be destroyed while it executes.
    void End(RoutineStatus outcome) {
        if (status_ != RoutineStatus::Running) return;
        status_ = outcome;
        if (!isExecuting_) Release();
    }

private:
    /// Absorbs the rounding of summed frame steps, so that 30 frames of 1/60 s are half a second.
    static constexpr double TIME_TOLERANCE = 1e-5;

    double WaitClock() const {
        return kind_ == FrameWait::Kind::RealTime ? Time::real() : Time::now();
    }

    bool IsPollOver() {
        if (polled_ == nullptr) return true;
        Execute([this] {
            if (!polled_->KeepWaiting()) polled_ = nullptr;
        });
        // The predicate may have thrown or stopped its own routine, so the status is checked
        // again.
        return polled_ == nullptr && status() == RoutineStatus::Running;
    }

    void Continue() {
        if (stopsAfterWait) return End(RoutineStatus::Stopped);
        // The wait is already over, so a paused run just looks again each frame, without repeating
        // its poll or its time.
        if (paused) return Suspend(innermost_, NextFrame(), nullptr);
        Execute([this] {
            // Resuming the innermost coroutine is enough: when it finishes, its final suspend
            // transfers control to its caller. A run of an empty `Routine` completes at once.
            if (routine_.frame_) innermost_.resume();
            if (routine_.frame_ && !routine_.frame_.done()) return;
            // Rethrows what escaped the outermost routine, so that `Execute` marks the run as
            // failed.
            if (routine_.frame_) routine_.await_resume();
            End(stopsAfterWait ? RoutineStatus::Stopped : RoutineStatus::Completed);
        });
    }

    /// Runs code that lives in the coroutine frames, which therefore must outlast it.
    template <class Code>
    void Execute(Code code) {
        // Saved and restored because a routine may start another one within its step.
        RoutineRun* const outer = std::exchange(current, this);
        isExecuting_ = true;
        try {
            code();
        } catch (...) {
            error_ = std::current_exception();
            Log::Exception(error_);
            End(RoutineStatus::Failed);
        }
        isExecuting_ = false;
        current = outer;
        if (status_ != RoutineStatus::Running) Release();
    }

    void Release() {
        // Destroys the outermost frame and, with it, the awaited routines it holds, before the
        // callback hears of the end.
        routine_ = {};
        Guarded([this] { onEnded_.CallOnce(status_); });
    }

    Routine routine_;
    std::coroutine_handle<> innermost_;
    LifeId owner_;
    Callback<RoutineStatus> onEnded_;
    RoutineStatus status_ = RoutineStatus::NotStarted;
    std::exception_ptr error_;
    bool isExecuting_ = false;

    FrameWait::Kind kind_ = FrameWait::Kind::NextFrame;
    // Points at a wait inside a coroutine frame, so it is good only while that coroutine is
    // suspended.
    PolledWait* polled_ = nullptr;
    std::int64_t waitBegan_ = 0;
    double deadline_ = 0;
};

namespace {

/// By index, because a routine may start others.
template <class Visit>
void ForEachRun(Visit visit) {
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < state().runs.size(); ++i) visit(*state().runs[i]);
}

}  // namespace

void FrameWait::await_suspend(std::coroutine_handle<> waiting) const {
    // Needs a current run, so these waits work only in coroutines driven by a `RoutineRun`.
    RoutineRun::current->Suspend(waiting, *this, nullptr);
}

void PolledWait::await_suspend(std::coroutine_handle<> waiting) {
    RoutineRun::current->Suspend(waiting, NextFrame(), this);
}

RoutineHandle::RoutineHandle(Routine routine, const Object& owner, Callback<RoutineStatus> onEnded)
    : run_(std::make_shared<RoutineRun>(std::move(routine), owner.lifeId(), std::move(onEnded))) {}

void RoutineHandle::Start() {
    if (!run_ || run_->status() != RoutineStatus::NotStarted) return;
    // Listed before the first step, so routines started within that step come after it.
    state().runs.push_back(run_);
    run_->Start();
}

void RoutineHandle::Stop() {
    if (run_) run_->End(RoutineStatus::Stopped);
}

void RoutineHandle::StopAfterWait() {
    if (run_) run_->stopsAfterWait = true;
}

void RoutineHandle::SetPaused(bool paused) {
    if (run_) run_->paused = paused;
}

RoutineStatus RoutineHandle::status() const {
    return run_ ? run_->status() : RoutineStatus::NotStarted;
}

std::exception_ptr RoutineHandle::error() const {
    return run_ ? run_->error() : nullptr;
}

void Routines::ResumeDue() {
    ForEachRun([](RoutineRun& run) { run.ResumeIfDue(false); });
}

void Routines::ResumeAtEndOfFrame() {
    // Raised before the visit: a wait begun at count 7 is due at 8, while one begun during this
    // pass notes 8 and lasts until 9.
    ++state().endsOfFrame;
    ForEachRun([](RoutineRun& run) { run.ResumeIfDue(true); });
}

void Routines::Sweep() {
    ForEachRun([](RoutineRun& run) {
        // Finds runs that lost their owner and makes them release and report. For runs that have
        // already ended this does nothing.
        if (run.status() == RoutineStatus::Stopped) run.End(RoutineStatus::Stopped);
    });
    std::erase_if(state().runs,
                  [](const auto& run) { return run->status() != RoutineStatus::Running; });
}

}  // namespace Tarvo

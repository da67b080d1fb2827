/*
 * Runs repeating timers from one routine in the frame loop. `Every` files a timer under its due
 * time and starts `Pump` unless it is running; `Pump` wakes each frame, runs what is due and ends
 * once no timer is left. Copies of a timer share its subscription, so disposing of the returned
 * one stops the filed one.
 */
#include "core/reactive/scheduler.h"

#include <cmath>
#include <map>

#include "core/tasks/task_manager.h"
#include "engine/base/time.h"
#include "engine/engine.h"
#include "engine/routine/waits.h"

namespace Tarvo::Reactive {
namespace {

class FrameScheduler final : public Scheduler {
public:
    Subscription Every(Duration period, Action tick) override {
        const Timer timer{period, std::move(tick), {}};
        timers_.emplace(Turn{Now() + period, ++started_}, timer);
        if (!pump_.running()) pump_ = TaskManager::instance().StartRoutine(Pump());
        return timer.subscription;
    }

private:
    struct Timer {
        Duration period;
        Action tick;
        Subscription subscription;
    };

    /// When a timer is due, and its place among those that are due together.
    using Turn = std::pair<Duration, std::uint64_t>;

    static Duration Now() { return Duration(std::llround(Time::now() * 1000)); }

    Routine Pump() {
        while (!timers_.empty()) {
            co_await NextFrame();
            while (!timers_.empty() && timers_.begin()->first.first <= Now()) RunFirst();
            // Drops disposed timers that are not due yet, which would otherwise keep the routine
            // going.
            std::erase_if(timers_,
                          [](const auto& t) { return t.second.subscription.isDisposed(); });
        }
    }

    void RunFirst() {
        auto entry = timers_.extract(timers_.begin());
        const Timer& timer = entry.mapped();
        if (timer.subscription.isDisposed()) return;
        Guarded(timer.tick);
        // Counts from the due time, not from now: a 100 ms timer due at 1000 but run at 1130 ticks
        // again for 1100 in the same frame, then waits for 1200. A period of 0 would leave it due
        // forever.
        entry.key().first += timer.period;
        timers_.insert(std::move(entry));
    }

    std::map<Turn, Timer> timers_;
    std::uint64_t started_ = 0;
    RoutineHandle pump_;
};

}  // namespace

Scheduler& DefaultScheduler() {
    return EngineState<FrameScheduler>();
}

}  // namespace Tarvo::Reactive

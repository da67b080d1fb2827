/*
 * Builds timed streams by stacking small stages over a scheduler's ticks. `Interval` emits its own
 * period at each tick, so the running sums in `CountUp` and `CountDown` are elapsed and remaining
 * time. `TakeFor` ends a stream after a given length, and the public functions combine these
 * stages.
 */
#include "core/reactive/time_observable.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Tarvo::Reactive::TimeObservable {
namespace {

constexpr Duration SHORTEST(1);

Duration FromSeconds(float seconds) {
    // Thousands of years, which stand in for infinity and leave room to count on from.
    constexpr double LONGEST = 1e12;
    if (std::isnan(seconds)) throw std::invalid_argument("A time must be a number");
    // Clamping comes before the conversion, so that infinity still fits the integer. 0.0004 rounds
    // to 0 ms, which `Interval` refuses.
    return Duration(std::llround(std::clamp<double>(seconds, -LONGEST, LONGEST) * 1000));
}

Stream Interval(float tick, Scheduler& scheduler) {
    const Duration period = FromSeconds(tick);
    if (period < SHORTEST) throw std::invalid_argument("A tick must last at least a millisecond");
    // Runs for each subscriber, who gets a timer of their own. The scheduler is held by reference
    // and must outlive the stream.
    return Stream([period, &scheduler](const Observer<Duration>& observer) {
        const auto emit = [observer, period] { observer.Next(period); };
        observer.subscription().Add(scheduler.Every(period, emit));
    });
}

Stream TakeFor(const Stream& source, float duration, Scheduler& scheduler) {
    const Duration length = std::max(FromSeconds(duration), SHORTEST);
    return Stream([source, length, &scheduler](const Observer<Duration>& observer) {
        // The source is fed first, so that on `DefaultScheduler` its timer precedes the one below
        // when both are due together: 1 s with ticks of 0.25 s gives four values, not three.
        source.Feed(observer, [observer](Duration value) { observer.Next(value); });
        observer.subscription().Add(scheduler.Every(length, [observer] { observer.Complete(); }));
    });
}

Stream CountDown(const Stream& ticks, float initialTime) {
    // The tick that reaches zero completes the stream and is not passed on: 1 s in steps of 0.25 s
    // gives 750, 500 and 250 ms.
    return ticks.Scan(FromSeconds(initialTime), std::minus()).TakeWhile([](Duration left) {
        return left > Duration::zero();
    });
}

Stream CountUp(const Stream& ticks) {
    return ticks.Scan(Duration::zero(), std::plus());
}

}  // namespace

Stream Countdown(float initialTime, float tick, Scheduler& scheduler) {
    return CountDown(Interval(tick, scheduler), initialTime);
}

Stream Countdown(const Pause& pause, float initialTime, float tick, Scheduler& scheduler) {
    return CountDown(PausableInterval(pause, tick, scheduler), initialTime);
}

Stream PausableInterval(const Pause& pause, float tick, Scheduler& scheduler) {
    return WithPause(Interval(tick, scheduler), pause);
}

Stream TimerInterval(float duration, float tick, Scheduler& scheduler) {
    return TakeFor(Interval(tick, scheduler), duration, scheduler);
}

Stream TimerInterval(const Pause& pause, float duration, float tick, Scheduler& scheduler) {
    // Only the ticks go through the pause; the timer for `duration` counts on regardless.
    return TakeFor(PausableInterval(pause, tick, scheduler), duration, scheduler);
}

Stream CountedInterval(float tick, Scheduler& scheduler) {
    return CountUp(Interval(tick, scheduler));
}

Stream CountedInterval(const Pause& pause, float tick, Scheduler& scheduler) {
    return CountUp(PausableInterval(pause, tick, scheduler));
}

Stream TimerCountedInterval(float duration, float tick, Scheduler& scheduler) {
    return CountUp(TimerInterval(duration, tick, scheduler));
}

Stream TimerCountedInterval(const Pause& pause, float duration, float tick, Scheduler& scheduler) {
    return CountUp(TimerInterval(pause, duration, tick, scheduler));
}

}  // namespace Tarvo::Reactive::TimeObservable

#pragma once

#include "core/reactive/observable.h"
#include "core/reactive/scheduler.h"

/// Timer streams, each subscriber with a timer of its own. Times are given in seconds and rounded
/// to milliseconds; a tick that comes to less than one throws `std::invalid_argument`. A pause
/// drops ticks, it does not delay them. The scheduler has to outlive the stream.
namespace Tarvo::Reactive::TimeObservable {

inline constexpr int DEFAULT_TICK = 1;

using Stream = Observable<Duration>;
/// True pauses and false resumes.
using Pause = Observable<bool>;

/// The time left, while there is some.
Stream Countdown(float initialTime, float tick = DEFAULT_TICK,
                 Scheduler& scheduler = DefaultScheduler());
Stream Countdown(const Pause& pause, float initialTime, float tick = DEFAULT_TICK,
                 Scheduler& scheduler = DefaultScheduler());

/// The tick's length, at every tick.
Stream PausableInterval(const Pause& pause, float tick = DEFAULT_TICK,
                        Scheduler& scheduler = DefaultScheduler());

/// The same for `duration` seconds, paused or not. A tick at the very end still counts.
Stream TimerInterval(float duration, float tick = DEFAULT_TICK,
                     Scheduler& scheduler = DefaultScheduler());
Stream TimerInterval(const Pause& pause, float duration, float tick = DEFAULT_TICK,
                     Scheduler& scheduler = DefaultScheduler());

/// The sum of the ticks so far.
Stream CountedInterval(float tick = DEFAULT_TICK, Scheduler& scheduler = DefaultScheduler());
Stream CountedInterval(const Pause& pause, float tick = DEFAULT_TICK,
                       Scheduler& scheduler = DefaultScheduler());

/// The same for `duration` seconds, paused or not.
Stream TimerCountedInterval(float duration, float tick = DEFAULT_TICK,
                            Scheduler& scheduler = DefaultScheduler());
Stream TimerCountedInterval(const Pause& pause, float duration, float tick = DEFAULT_TICK,
                            Scheduler& scheduler = DefaultScheduler());

/// The values that come while it is not paused, which at first it is not.
template <class T>
Observable<T> WithPause(const Observable<T>& source, const Pause& pause) {
    return Observable<T>([source, pause](const Observer<T>& observer) {
        const auto paused = std::make_shared<bool>(false);
        observer.subscription().Add(pause.Subscribe([paused](bool flag) { *paused = flag; }));
        source.Feed(observer, [observer, paused](const T& value) {
            if (!*paused) observer.Next(value);
        });
    });
}

}  // namespace Tarvo::Reactive::TimeObservable

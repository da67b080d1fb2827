#pragma once

#include <string>
#include <type_traits>

#include "core/messaging/multicast.h"
#include "core/tasks/started_routine.h"
#include "core/time/date_time.h"
#include "engine/engine.h"
#include "engine/routine/routine.h"

/// Wraps a routine so that the engine's listeners hear when it starts and finishes. The wrapper
/// starts inside the call and runs to its end whether or not it is awaited; it has the routine's
/// result or its error, and one that fails is never heard to finish.
namespace Tarvo::AsyncTaskExtension {

struct Listeners {
    Multicast<const std::string&> onStartLog;
    Multicast<const std::string&> onFinishLog;
    Multicast<const std::string&> onStartTimeLog;
    Multicast<const std::string&, TimeSpan> onFinishTimeLog;
};

inline Multicast<const std::string&>& OnStartLog() {
    return EngineState<Listeners>().onStartLog;
}
inline Multicast<const std::string&>& OnFinishLog() {
    return EngineState<Listeners>().onFinishLog;
}
inline Multicast<const std::string&>& OnStartTimeLog() {
    return EngineState<Listeners>().onStartTimeLog;
}
inline Multicast<const std::string&, TimeSpan>& OnFinishTimeLog() {
    return EngineState<Listeners>().onFinishTimeLog;
}

namespace Detail {

template <class T, class Finish>
RoutineOf<T> ThenCall(RoutineOf<T> task, Finish onFinished) {
    if constexpr (std::is_void_v<T>) {
        co_await task;
        onFinished();
    } else {
        T result = co_await task;
        onFinished();
        co_return result;
    }
}

template <class T>
RoutineOf<T> Logged(RoutineOf<T> task, std::string message) {
    OnStartLog()(message);
    co_return co_await ThenCall(std::move(task), [&message] { OnFinishLog()(message); });
}

template <class T>
RoutineOf<T> TimeLogged(RoutineOf<T> task, std::string message) {
    const DateTime start = DateTime::UtcNow();
    OnStartTimeLog()(message);
    co_return co_await ThenCall(std::move(task), [&message, &start] {
        OnFinishTimeLog()(message, DateTime::UtcNow() - start);
    });
}

}  // namespace Detail

template <class T>
RoutineOf<T> WithLog(RoutineOf<T> task, std::string message) {
    return StartAtOnce(Detail::Logged(std::move(task), std::move(message)));
}

/// The time is that of the calendar clock.
template <class T>
RoutineOf<T> WithTimeLog(RoutineOf<T> task, std::string message) {
    return StartAtOnce(Detail::TimeLogged(std::move(task), std::move(message)));
}

}  // namespace Tarvo::AsyncTaskExtension

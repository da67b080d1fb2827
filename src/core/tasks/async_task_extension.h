#pragma once

#include <string>
#include <type_traits>

#include "core/messaging/multicast.h"
#include "core/time/date_time.h"
#include "engine/engine.h"
#include "engine/routine/routine.h"

/// Wraps a routine so that the engine's listeners hear when it starts and finishes. The wrapper
/// has the routine's result or its error; one that fails is never heard to finish.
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

template <class T>
RoutineOf<T> ThenCall(RoutineOf<T> task, Action onFinished) {
    if constexpr (std::is_void_v<T>) {
        co_await task;
        onFinished();
    } else {
        T result = co_await task;
        onFinished();
        co_return result;
    }
}

}  // namespace Detail

template <class T>
RoutineOf<T> WithLog(RoutineOf<T> task, std::string message) {
    OnStartLog()(message);
    RoutineOf<T> logged = Detail::ThenCall(std::move(task), [message] { OnFinishLog()(message); });
    co_return co_await logged;
}

/// The time is that of the calendar clock.
template <class T>
RoutineOf<T> WithTimeLog(RoutineOf<T> task, std::string message) {
    const DateTime start = DateTime::UtcNow();
    OnStartTimeLog()(message);
    RoutineOf<T> logged = Detail::ThenCall(std::move(task), [message, start] {
        OnFinishTimeLog()(message, DateTime::UtcNow() - start);
    });
    co_return co_await logged;
}

}  // namespace Tarvo::AsyncTaskExtension

#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

#include "core/tasks/task.h"
#include "engine/base/log.h"
#include "engine/routine/waits.h"

namespace Tarvo {
namespace Detail {

/// How a routine that runs as a task ended, kept for the routine that awaits it.
template <class T>
struct RoutineOutcome {
    RoutineOutcome() = default;
    RoutineOutcome(const RoutineOutcome&) = delete;
    RoutineOutcome& operator=(const RoutineOutcome&) = delete;

    /// An error that no one awaited is not lost.
    ~RoutineOutcome() {
        if (error && !isHeard) Log::Exception(error);
    }

    bool isOver() const { return result || error; }

    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> result;
    std::exception_ptr error;
    bool isHeard = false;
};

template <class T>
Routine KeepOutcome(RoutineOf<T> work, std::shared_ptr<RoutineOutcome<T>> outcome) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await work;
            outcome->result.emplace();
        } else {
            outcome->result.emplace(co_await work);
        }
    } catch (...) {
        outcome->error = std::current_exception();
    }
}

template <class T>
RoutineOf<T> AwaitOutcome(std::shared_ptr<RoutineOutcome<T>> outcome) {
    co_await WaitUntil([&outcome] { return outcome->isOver(); });
    outcome->isHeard = true;
    if (outcome->error) std::rethrow_exception(outcome->error);
    if constexpr (!std::is_void_v<T>) co_return std::move(*outcome->result);
}

}  // namespace Detail

/// Makes the first step of `work` inside the call and lets it run on as a task, whether or not
/// the routine returned is ever awaited. That routine ends with the work's result or error: at
/// once when the work is over, else at the first frame's update in which it is. An error that
/// nobody awaits is logged.
template <class T>
RoutineOf<T> StartAtOnce(RoutineOf<T> work) {
    auto outcome = std::make_shared<Detail::RoutineOutcome<T>>();
    const Task running(Detail::KeepOutcome(std::move(work), outcome));
    return Detail::AwaitOutcome(std::move(outcome));
}

}  // namespace Tarvo

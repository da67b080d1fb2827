#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace Tarvo {

template <class T>
class RoutineOf;

/// What the promises of all routines share: the routine to go back to, and the error to hand it.
struct RoutinePromiseBase {
    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) const noexcept {
            return self.promise().caller;
        }
        void await_resume() const noexcept {}
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
};

template <class T>
struct RoutinePromise : RoutinePromiseBase {
    RoutineOf<T> get_return_object() { return RoutineOf<T>(*this); }
    void return_value(T value) { result.emplace(std::move(value)); }
    T TakeResult() { return std::move(*result); }

    std::optional<T> result;
};

/// A step-wise routine with a result. It does nothing until it is started (`RoutineHandle`,
/// `Component::StartRoutine`) or awaited by another routine, which then gets its result or error.
/// The waits that it can await are in "engine/routine/waits.h".
template <class T>
class [[nodiscard]] RoutineOf {
public:
    using promise_type = RoutinePromise<T>;

    RoutineOf() = default;
    explicit RoutineOf(promise_type& promise) : frame_(Frame::from_promise(promise)) {}
    RoutineOf(RoutineOf&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    RoutineOf& operator=(RoutineOf&& other) noexcept {
        RoutineOf taken(std::move(other));
        std::swap(frame_, taken.frame_);
        return *this;
    }
    ~RoutineOf() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
        frame_.promise().caller = caller;
        return frame_;
    }
    T await_resume() {
        if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
        return frame_.promise().TakeResult();
    }

private:
    friend class RoutineRun;
    using Frame = std::coroutine_handle<promise_type>;

    Frame frame_;
};

template <>
struct RoutinePromise<void> : RoutinePromiseBase {
    RoutineOf<void> get_return_object();
    void return_void() const {}
    void TakeResult() const {}
};

using Routine = RoutineOf<void>;

inline Routine RoutinePromise<void>::get_return_object() {
    return Routine(*this);
}

}  // namespace Tarvo

#pragma once

#include <coroutine>
#include <utility>

#include "engine/routine/routine.h"

namespace Tarvo {

/// A wait on the frame clock. It holds no state, so one constant can serve any number of routines.
struct FrameWait {
    enum class Kind { NextFrame, EndOfFrame, ScaledTime, RealTime };

    Kind kind = Kind::NextFrame;
    float seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const noexcept {}
};

constexpr FrameWait NextFrame() {
    return {FrameWait::Kind::NextFrame};
}

/// Ends after this frame is drawn, or after the next one when this one has been.
constexpr FrameWait EndOfFrame() {
    return {FrameWait::Kind::EndOfFrame};
}

/// A wait in scaled time; like `RealSeconds`, it lasts at least until the next frame.
constexpr FrameWait Seconds(float seconds) {
    return {FrameWait::Kind::ScaledTime, seconds};
}

constexpr FrameWait RealSeconds(float seconds) {
    return {FrameWait::Kind::RealTime, seconds};
}

/// Base of the waits that are asked once a frame, from the next frame on, whether to go on.
class PolledWait {
public:
    virtual bool KeepWaiting() = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const noexcept {}

protected:
    ~PolledWait() = default;
};

/// Waits until the predicate answers true; not at all when it already does.
template <class Predicate>
class WaitUntil final : public PolledWait {
public:
    explicit WaitUntil(Predicate isOver) : isOver_(std::move(isOver)) {}

    bool await_ready() { return !KeepWaiting(); }
    bool KeepWaiting() override { return !isOver_(); }

private:
    Predicate isOver_;
};

}  // namespace Tarvo

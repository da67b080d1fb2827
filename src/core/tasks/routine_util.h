#pragma once

#include <functional>
#include <tuple>

#include "engine/base/callback.h"
#include "engine/routine/waits.h"

/// Shared waits for any routine.
namespace Tarvo::RoutineUtil {

// The waits keep the names that callers know them by.
// NOLINTBEGIN(readability-identifier-naming)
inline constexpr FrameWait waitForEndOfFrame = EndOfFrame();
inline constexpr FrameWait waitForMilliseconds50 = Seconds(0.05F);
inline constexpr FrameWait waitForMilliseconds100 = Seconds(0.1F);
inline constexpr FrameWait waitForMilliseconds500 = Seconds(0.5F);
inline constexpr FrameWait waitForMilliseconds50RT = RealSeconds(0.05F);
inline constexpr FrameWait waitForMilliseconds100RT = RealSeconds(0.1F);
inline constexpr FrameWait waitForMilliseconds500RT = RealSeconds(0.5F);
// NOLINTEND(readability-identifier-naming)

/// Waits until the target is destroyed.
class WaitForNull final : public PolledWait {
public:
    explicit WaitForNull(Ref<Object> target) : target_(target) {}
    bool KeepWaiting() override { return static_cast<bool>(target_); }

private:
    Ref<Object> target_;
};

/// Waits until the handle, which has to outlive the wait, is given a live target.
template <class T>
class WaitForNotNull final : public PolledWait {
public:
    explicit WaitForNotNull(const Ref<T>& target) : target_(&target) {}
    bool KeepWaiting() override { return !*target_; }

private:
    const Ref<T>* target_;
};

/// Waits while `keepWaitingFunc` answers true for the values that the sources give at each poll.
template <class Test, class... Sources>
class WaitForFunc final : public PolledWait {
public:
    explicit WaitForFunc(Test keepWaitingFunc, Sources... sources)
        : keepWaitingFunc_(std::move(keepWaitingFunc)), sources_(std::move(sources)...) {}

    bool KeepWaiting() override {
        // The braces make the sources run from left to right.
        const auto read = [](Sources&... source) { return std::tuple{source()...}; };
        return std::apply(keepWaitingFunc_, std::apply(read, sources_));
    }

private:
    Test keepWaitingFunc_;
    std::tuple<Sources...> sources_;
};

/// Waits for `duration` seconds of scaled time, telling `handle` its progress in every frame: 0
/// first and 1 last.
class ExecuteForSeconds final : public PolledWait {
public:
    ExecuteForSeconds(float duration, Callback<float> handle)
        : handle_(std::move(handle)), duration_(duration) {}

    /// Rewinds the wait, so that it can be awaited again.
    void Reset() { elapsed_ = 0; }
    void Reset(float duration) { Reset(duration, handle_); }
    void Reset(Callback<float> handle) { Reset(duration_, std::move(handle)); }
    void Reset(float duration, Callback<float> handle);

    bool KeepWaiting() override;

private:
    Callback<float> handle_;
    float elapsed_ = 0;
    float duration_;
};

}  // namespace Tarvo::RoutineUtil

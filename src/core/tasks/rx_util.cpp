/*
 * Runs delayed calls and a skippable delay as routines. Each public function hands its coroutine
 * to `StartAtOnce`, so the waiting begins inside the call.
 */
#include "core/tasks/rx_util.h"

#include "core/tasks/started_routine.h"
#include "engine/base/time.h"
#include "engine/math/rounding.h"
#include "engine/routine/waits.h"

namespace Tarvo::RxUtil {
namespace {

Routine CallAfterTime(float delay, Action func) {
    // A delay of 0.0126 becomes 12.6, then 13 milliseconds, and so waits 0.013 seconds.
    co_await Seconds(static_cast<float>(RoundToInt(delay * 1000)) / 1000);
    co_await EndOfFrame();
    func();
}

Routine CallAfterFrames(int frame, Action func) {
    if (frame > 1) {
        for (int i = 0; i < frame; ++i) co_await NextFrame();
    } else {
        co_await EndOfFrame();
    }
    func();
}

Routine WaitUnlessSkipped(int delayMs, std::function<bool()> cond) {
    const double start = Time::now();
    // The loop waits before it tests, so even a delay of 0 takes one frame. Once the time is up,
    // `cond` is no longer asked.
    do {
        co_await NextFrame();
    } while (RoundToInt((Time::now() - start) * 1000) < delayMs && !cond());
}

}  // namespace

Routine DelayCall(float delay, Action func) {
    return StartAtOnce(CallAfterTime(delay, std::move(func)));
}

Routine DelayFrameCall(int frame, Action func) {
    return StartAtOnce(CallAfterFrames(frame, std::move(func)));
}

Routine DelaySkippable(int delayMs, std::function<bool()> cond) {
    return StartAtOnce(WaitUnlessSkipped(delayMs, std::move(cond)));
}

}  // namespace Tarvo::RxUtil

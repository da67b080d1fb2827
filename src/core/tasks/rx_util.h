#pragma once

#include <functional>

#include "engine/base/callback.h"
#include "engine/routine/routine.h"

/// Delays in scaled time and in frames. Each begins inside the call and runs to its end whether or
/// not the routine returned is awaited.
namespace Tarvo::RxUtil {

/// Calls `func` at the end of the frame in which the delay, in whole milliseconds, runs out.
Routine DelayCall(float delay, Action func);

/// Calls `func` after that many frames; with 1 or less, at the end of this one.
Routine DelayFrameCall(int frame, Action func);

/// Ends after the delay, or earlier when `cond` answers true. It is asked once a frame, from the
/// next one on.
Routine DelaySkippable(int delayMs, std::function<bool()> cond);

}  // namespace Tarvo::RxUtil

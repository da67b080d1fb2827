#pragma once

#include <chrono>

#include "core/reactive/subscription.h"
#include "engine/base/callback.h"

namespace Tarvo::Reactive {

using Duration = std::chrono::milliseconds;

/// The clock that timed streams run on.
class Scheduler {
public:
    /// Calls `tick` once every `period`, which is positive, until the result is disposed of.
    virtual Subscription Every(Duration period, Action tick) = 0;

protected:
    ~Scheduler() = default;
};

/// The frame loop's scaled time. Ticks do not drift, and those that fall into one frame come in
/// the order of their times.
Scheduler& DefaultScheduler();

}  // namespace Tarvo::Reactive

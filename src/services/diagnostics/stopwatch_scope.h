#pragma once

#include <chrono>
#include <string>

#include "core/messaging/relay.h"

namespace Tarvo {

/// Measures the real time from its construction to `Dispose` or its end. Main thread
/// only.
class StopwatchScope {
public:
    using Elapsed = std::chrono::duration<double, std::milli>;

    /// The current game's.
    static Relay<std::string>& OnStart();
    static Relay<std::string, Elapsed>& OnComplete();

    /// Raises the two events. `useSimpleLogger` adds a listener that logs, unless there is one.
    explicit StopwatchScope(std::string name, bool useSimpleLogger = true);
    /// Tells `onComplete` alone.
    StopwatchScope(std::string name, Callback<const std::string&, Elapsed> onComplete);
    /// Disposes; what a listener throws then is logged, since a destructor lets nothing escape.
    ~StopwatchScope();
    StopwatchScope(const StopwatchScope&) = delete;
    StopwatchScope& operator=(const StopwatchScope&) = delete;

    /// Only the first call counts.
    void Dispose();

private:
    std::string name_;
    Callback<const std::string&, Elapsed> onComplete_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    bool isDisposed_ = false;
};

/// Marks code whose allocations a profiler might count. This build counts none.
struct GCAllocScope {
    static std::unique_ptr<GCAllocScope> Create(std::string_view /*name*/) { return nullptr; }
    void Dispose() const {}
};

}  // namespace Tarvo

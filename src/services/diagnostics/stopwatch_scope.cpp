#include "services/diagnostics/stopwatch_scope.h"

#include "engine/base/log.h"

namespace Tarvo {

StopwatchScope::StopwatchScope(std::string name, bool useSimpleLogger) : name_(std::move(name)) {
    if (useSimpleLogger && OnComplete.listenerCount() == 0) {
        OnComplete.AddListener([](const std::string& scope, const Elapsed& elapsed) {
            Log::Info("[[T]] {:.2f} ms <== {}", elapsed.count(), scope);
        });
    }
    OnStart.Dispatch(name_);
}

StopwatchScope::StopwatchScope(std::string name, Callback<const std::string&, Elapsed> onComplete)
    : name_(std::move(name)), onComplete_(std::move(onComplete)) {}

StopwatchScope::~StopwatchScope() {
    Guarded([this] { Dispose(); });
}

void StopwatchScope::Dispose() {
    if (std::exchange(isDisposed_, true)) return;
    const Elapsed elapsed = std::chrono::steady_clock::now() - start_;
    if (onComplete_) {
        onComplete_.CallOnce(name_, elapsed);
    } else {
        OnComplete.Dispatch(name_, elapsed);
    }
}

}  // namespace Tarvo

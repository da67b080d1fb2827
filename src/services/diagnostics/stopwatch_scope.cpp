/*
 * Times a scope and reports the result either to a callback given at construction or to relays
 * kept in the current game's state. `Dispose` takes the time and picks the receiver, and the
 * destructor calls it, so a scope left early still reports.
 */
#include "services/diagnostics/stopwatch_scope.h"

#include "core/singletons/game_context.h"
#include "engine/base/log.h"

namespace Tarvo {
namespace {

struct Relays {
    Relay<std::string> onStart;
    Relay<std::string, StopwatchScope::Elapsed> onComplete;
};

}  // namespace

Relay<std::string>& StopwatchScope::OnStart() {
    return GameState<Relays>().onStart;
}

Relay<std::string, StopwatchScope::Elapsed>& StopwatchScope::OnComplete() {
    return GameState<Relays>().onComplete;
}

StopwatchScope::StopwatchScope(std::string name, bool useSimpleLogger) : name_(std::move(name)) {
    // Once added, the listener makes the count nonzero, so later scopes do not add a second one
    // and log every time twice.
    if (useSimpleLogger && OnComplete().listenerCount() == 0) {
        OnComplete().AddListener([](const std::string& scope, const Elapsed& elapsed) {
            Log::Info("[[T]] {:.2f} ms <== {}", elapsed.count(), scope);
        });
    }
    // `start_` is set before this body runs, so time spent in these listeners is part of the
    // measurement.
    OnStart().Dispatch(name_);
}

StopwatchScope::StopwatchScope(std::string name, Callback<const std::string&, Elapsed> onComplete)
    : name_(std::move(name)), onComplete_(std::move(onComplete)) {}

StopwatchScope::~StopwatchScope() {
    Guarded([this] { Dispose(); });
}

void StopwatchScope::Dispose() {
    // The flag is set before anyone is told, so a listener that calls `Dispose` again causes no
    // second report.
    if (std::exchange(isDisposed_, true)) return;
    const Elapsed elapsed = std::chrono::steady_clock::now() - start_;
    if (onComplete_) {
        onComplete_.CallOnce(name_, elapsed);
    } else {
        OnComplete().Dispatch(name_, elapsed);
    }
}

}  // namespace Tarvo

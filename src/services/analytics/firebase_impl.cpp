#include "services/analytics/firebase_impl.h"

#include "core/singletons/game_context.h"
#include "engine/base/log.h"
#include "engine/host/analytics_sink.h"
#include "engine/host/host.h"

namespace Tarvo {

FirebaseImpl::Dependencies& FirebaseImpl::dependencies() {
    return GameState<Dependencies>();
}

void FirebaseImpl::InitOnly() {
    if (dependencies().isInitializedStatic) return;
    CheckAndFixDependencies([] { dependencies().isInitializedStatic = true; });
}

// A provider that is ready already starts no check, which would only hold up the next one.
AnalyticsImpl& FirebaseImpl::Init(const AnalyticOptions& /*options*/) {
    if (isInitialized_) return *this;
    CheckAndFixDependencies([this, life = std::weak_ptr(life_)] {
        if (!life.expired()) isInitialized_ = true;
    });
    return *this;
}

void FirebaseImpl::CheckAndFixDependencies(std::function<void()> onPassed) {
    if (std::exchange(dependencies().isWatingInitialize, true)) return;
    Host::current().analytics().CheckAndFixDependencies(
        [onPassed = std::move(onPassed)](int status) {
            dependencies().isWatingInitialize = false;
            if (status != 0) {
                Log::Error("[TARVO:FirebaseImpl] Could not resolve all Firebase dependencies: {}",
                           status);
            } else {
                onPassed();
            }
            dependencies().isFinishedCheckAndFixDependenciesAsync = true;
        });
}

}  // namespace Tarvo

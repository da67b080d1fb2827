/*
 * Runs the host's dependency check and lets its success mark either one provider or the class as a
 * whole as ready. Both ways in share a static flag that admits one check at a time, and a status
 * other than 0 is logged and leaves readiness unset.
 */
#include "services/analytics/firebase_impl.h"

#include "engine/base/log.h"
#include "engine/host/analytics_sink.h"
#include "engine/host/host.h"

namespace Tarvo {

void FirebaseImpl::InitOnly() {
    if (isInitializedStatic_) return;
    CheckAndFixDependencies([] { isInitializedStatic_ = true; });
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
    if (std::exchange(isWatingInitialize_, true)) return;
    Host::current().analytics().CheckAndFixDependencies(
        [onPassed = std::move(onPassed)](int status) {
            isWatingInitialize_ = false;
            if (status != 0) {
                Log::Error("[TARVO:FirebaseImpl] Could not resolve all Firebase dependencies: {}",
                           status);
            } else {
                onPassed();
            }
            // Set last, so that whoever sees the check finished also sees its outcome.
            isFinishedCheckAndFixDependenciesAsync_ = true;
        });
}

}  // namespace Tarvo

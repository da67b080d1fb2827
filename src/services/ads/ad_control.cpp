/*
 * Keeps the one ad service inside a singleton component, from which impl and Service hand it to
 * the facade's functions. Both Init overloads end in the service's own Init.
 */
#include "services/ads/ad_control.h"

#include "core/singletons/singleton_mb.h"
#include "services/ads/ad_service_admob.h"

namespace Tarvo::AdControl {
namespace {

/// Ties the service's life to the engine's, which its ads and routines need.
class AdServiceOwner : public SingletonMB<AdServiceOwner> {
public:
    std::unique_ptr<AdServiceImpl> service;

private:
    void OnDestroyed() override { service.reset(); }
};

}  // namespace

AdServiceImpl* impl() {
    return AdServiceOwner::IsExistInstance() ? AdServiceOwner::instance().service.get() : nullptr;
}

void SetImpl(std::unique_ptr<AdServiceImpl> service) {
    AdServiceOwner::instance().service = std::move(service);
}

AdServiceImpl& Service() {
    // Shared by the calls that find no service, which spares them a null check.
    static AdServiceImpl none;
    AdServiceImpl* service = impl();
    return service ? *service : none;
}

void Init(const AdOptions& options, bool disabledDefaultAd, bool checkGDPRConsent, bool autoFetch,
          Callback<bool> onInitialized) {
    if (impl() == nullptr) SetImpl(std::make_unique<AdServiceAdmob>());
    impl()->Init(options, disabledDefaultAd, checkGDPRConsent, autoFetch, std::move(onInitialized));
}

void Init(std::unique_ptr<AdServiceImpl> service, const AdOptions& options, bool disabledDefaultAd,
          bool checkGDPRConsent, bool autoFetch, Callback<bool> onInitialized) {
    // Comes first, so that the Init below finds a service and keeps it; a null `service` makes
    // that Init install AdServiceAdmob.
    SetImpl(std::move(service));
    Init(options, disabledDefaultAd, checkGDPRConsent, autoFetch, std::move(onInitialized));
}

}  // namespace Tarvo::AdControl

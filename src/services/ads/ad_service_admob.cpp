#include "services/ads/ad_service_admob.h"

#include "core/device/engine_util.h"
#include "core/text/unicode.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "storage/prefs/convert_util.h"

namespace Tarvo {

AdServiceAdmob::AdServiceAdmob()
    : interstitial_(RequestsOf(AdFormat::Interstitial, "INTERSTITIAL", reqCountInterstitial),
                    {this, &AdServiceAdmob::AnnounceOpened}),
      video_(RequestsOf(AdFormat::Rewarded, "VIDEO", reqCountRewardVideo),
             {this, &AdServiceAdmob::AnnounceOpened}) {}

void AdServiceAdmob::Init(const AdOptions& options, bool isPurchasedNoAds, bool checkGDPRConsent,
                          bool autoFetch, Callback<bool> onDone) {
    options_ = options;
    isPurchasedNoAds_ = isPurchasedNoAds;
    onInitialized().AddListener(std::move(onDone));
    if (EngineUtil::IsGDPRCountry() && !checkGDPRConsent) SetGDPRConsent(true);
    isInited_ = true;
    Host::current().ads().Initialize({this, &AdServiceAdmob::OnNetworkInitialized});
    if (autoFetch) FetchAll();
}

void AdServiceAdmob::OnNetworkInitialized(const AdNetwork::Adapters& adapters) {
    for (const auto& [name, isReady] : adapters) {
        Log::Info("[TARVO::AdServiceAdmob] ++ Init:: Adapter({}) {}", name,
                  isReady ? "is initialized" : "not ready");
    }
    AnnounceInitialized();
}

void AdServiceAdmob::SetGDPRConsent(bool confirm) {
    AdServiceImpl::SetGDPRConsent(confirm);
    if (EngineUtil::IsGDPRCountry()) Host::current().ads().SetConsent(confirm);
}

void AdServiceAdmob::SetNoAdsPurchased(bool purchased) {
    isPurchasedNoAds_ = purchased;
    if (purchased) HideBanner(true);
}

std::string AdServiceAdmob::GetTestDeviceId() {
    return Unicode::ToUpper(ConvertUtil::MD5Sum(EngineUtil::GetUniqueIdentifier()));
}

AdRequest AdServiceAdmob::CreateAdRequest(AdFormat format, const std::string& unitKey) {
    AdRequest request{format, options_[unitKey], {}, bannerPosition_ == AdBannerPositionType::Top};
    if (EngineUtil::IsGDPRCountry() && !GetGDPRConsent()) request.extras.emplace("npa", "1");
    return request;
}

FullScreenAd::RequestSource AdServiceAdmob::RequestsOf(AdFormat format, std::string unitKey,
                                                       int& count) {
    return [this, format, unitKey = std::move(unitKey), &count]() -> std::optional<AdRequest> {
        if (!available()) return std::nullopt;
        ++count;
        return CreateAdRequest(format, unitKey);
    };
}

void AdServiceAdmob::ShowBanner(bool forceReload) {
    if (!isInited_ || isPurchasedNoAds_) return;
    if (forceReload) DestroyBanner();
    if (!delay_.Admit({this, [this] { ShowBanner(true); }})) return;
    if (!banner_ || !banner_->isLoaded()) return CreateBanner();
    banner_->Show();
    bannerVisible_ = true;
}

// One that is still loading goes too, or it would show itself over the panel that hid it.
void AdServiceAdmob::HideBanner(bool forceDestroy) {
    delay_.Cancel();
    if (forceDestroy || !banner_ || !banner_->isLoaded()) return DestroyBanner();
    banner_->Hide();
    bannerVisible_ = false;
}

void AdServiceAdmob::CreateBanner() {
    DestroyBanner();
    ++reqCountBanner;
    const auto onEvent = [this](AdEvent event) {
        if (event != AdEvent::Opening) bannerVisible_ = event == AdEvent::Loaded;
    };
    banner_ =
        Host::current().ads().Load(CreateAdRequest(AdFormat::Banner, "BANNER"), {this, onEvent});
}

void AdServiceAdmob::DestroyBanner() {
    banner_.reset();
    bannerVisible_ = false;
}

}  // namespace Tarvo

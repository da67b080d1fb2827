#pragma once

#include "services/ads/ad_service_impl.h"
#include "services/ads/first_banner_delay.h"
#include "services/ads/full_screen_ad.h"

namespace Tarvo {

/// The service that the game installs: it drives the host's ad network.
class AdServiceAdmob : public AdServiceImpl {
public:
    AdServiceAdmob();

    bool isInited() const override { return isInited_; }
    void Init(const AdOptions& options, bool isPurchasedNoAds, bool checkGDPRConsent,
              bool autoFetch, Callback<bool> onDone) override;
    void SetGDPRConsent(bool confirm) override;
    void SetNoAdsPurchased(bool purchased) override;

    bool isVisibleBanner() const override { return bannerVisible_; }
    void SetFirstBannerDelay(int seconds) override { delay_.Set(seconds); }
    void SetBannerPosition(AdBannerPositionType position) override { bannerPosition_ = position; }
    void ShowBanner(bool forceReload) override;
    void HideBanner(bool forceDestroy) override;

    bool isRequestInterstitialTimeout() const override { return interstitial_.hasTimedOut(); }
    void ShowInterstitial(Callback<bool> onComplete, int timeout) override {
        interstitial_.Show(std::move(onComplete), timeout, available());
    }
    void CancelInterstitial() override { interstitial_.Cancel(); }
    void FetchInterstitial() override { interstitial_.Fetch(); }

    bool isRequestVideoTimeout() const override { return video_.hasTimedOut(); }
    void ShowRewardVideo(Callback<bool> onComplete, int timeout) override {
        video_.Show(std::move(onComplete), timeout, available());
    }
    void CancelRewardVideo() override { video_.Cancel(); }
    void FetchRewardVideo() override { video_.Fetch(); }

    /// The id by which a network would know this installation as a test device.
    static std::string GetTestDeviceId();

private:
    AdRequest CreateAdRequest(AdFormat format, const std::string& unitKey);
    FullScreenAd::RequestSource RequestsOf(AdFormat format, std::string unitKey, int& count);
    void OnNetworkInitialized(const AdNetwork::Adapters& adapters);
    void CreateBanner();
    void DestroyBanner();

    AdOptions options_;
    bool isInited_ = false;
    bool isPurchasedNoAds_ = false;
    bool bannerVisible_ = false;
    AdBannerPositionType bannerPosition_ = AdBannerPositionType::Bottom;
    FirstBannerDelay delay_;
    std::unique_ptr<Ad> banner_;
    FullScreenAd interstitial_;
    FullScreenAd video_;
};

}  // namespace Tarvo

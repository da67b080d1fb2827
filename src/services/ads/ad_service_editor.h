/*
 * Simulates ad requests without a network: a banner is only a flag, and a full-screen request is a
 * delayed call with true. Init has to come first, since until then banners are ignored and
 * full-screen requests fail at once. A banner also has to pass the first-banner delay, which calls
 * ShowBanner again when the wait is over.
 */
#pragma once

#include "services/ads/ad_service_impl.h"
#include "services/ads/first_banner_delay.h"

namespace Tarvo {

/// A simulated service: it shows nothing, and every request succeeds after half a second.
class AdServiceEditor : public AdServiceImpl {
public:
    bool isInited() const override { return isInited_; }
    void Init(const AdOptions& /*options*/, bool isPurchasedNoAds, bool /*checkGDPRConsent*/,
              bool /*autoFetch*/, Callback<bool> onDone) override {
        isPurchasedNoAds_ = isPurchasedNoAds;
        isInited_ = true;
        // Added before the announcement, which clears the relay; a listener added afterwards would
        // miss it.
        onInitialized().AddListener(std::move(onDone));
        AnnounceInitialized();
    }
    void SetNoAdsPurchased(bool purchased) override { isPurchasedNoAds_ = purchased; }

    bool isVisibleBanner() const override { return bannerVisible_; }
    void SetFirstBannerDelay(int seconds) override { delay_.Set(seconds); }
    void ShowBanner(bool forceReload) override {
        if (!isInited_ || isPurchasedNoAds_) return;
        // Lowered before the delay is asked, so a forced reload inside the delay leaves no banner
        // visible until the delayed call.
        if (forceReload) bannerVisible_ = false;
        if (delay_.Admit({this, [this] { ShowBanner(true); }})) bannerVisible_ = true;
    }
    void HideBanner(bool /*forceDestroy*/) override {
        // A pending delayed call would otherwise bring the banner back after it was hidden.
        delay_.Cancel();
        bannerVisible_ = false;
    }

    void ShowInterstitial(Callback<bool> onComplete, int /*timeout*/) override {
        Simulate(onComplete);
    }
    void ShowRewardVideo(Callback<bool> onComplete, int /*timeout*/) override {
        Simulate(onComplete);
    }

private:
    void Simulate(const Callback<bool>& onComplete) const {
        // This failure runs the callback before the request returns, while a success comes later.
        if (!isInited_) return onComplete(false);
        TaskUtil::DelayCall(
            0.5f, [onComplete] { onComplete(true); }, true);
    }

    FirstBannerDelay delay_;
    bool isInited_ = false;
    bool isPurchasedNoAds_ = false;
    bool bannerVisible_ = false;
};

}  // namespace Tarvo

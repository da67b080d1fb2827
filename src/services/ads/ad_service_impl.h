#pragma once

#include <map>
#include <string>

#include "core/messaging/relay.h"

namespace Tarvo {

/// Ad units by format: "BANNER", "INTERSTITIAL" and "VIDEO".
using AdOptions = std::map<std::string, std::string>;

enum class AdBannerPositionType { Bottom, Top };

/// Base of the ad services. It serves nothing and fails every request.
class AdServiceImpl : public Object {
public:
    static constexpr const char* PF_KEY_GDPR_CONSENT = "_GDPR_CONSENT";

    /// How many ads of each format have been requested from the network.
    int reqCountBanner = 0;
    int reqCountInterstitial = 0;
    int reqCountRewardVideo = 0;

    /// Each announcement clears the relay. An opening carries the seconds since the last load that
    /// a show request had to start.
    RelayLink<bool>& onInitialized() { return onInitialized_.link(); }
    RelayLink<float>& onOpenedAd() { return onOpenedAd_.link(); }

    static bool GetGDPRConsent();
    virtual void SetGDPRConsent(bool confirm);

    virtual bool available() const;
    virtual bool isInited() const { return false; }

    // A service keeps the callbacks that it is given, so they come by value even where this
    // stand-in only calls them.
    /// With `checkGDPRConsent` the caller asks the player for consent itself.
    // NOLINTBEGIN(performance-unnecessary-value-param)
    virtual void Init(const AdOptions& /*options*/, bool /*isPurchasedNoAds*/,
                      bool /*checkGDPRConsent*/, bool /*autoFetch*/, Callback<bool> /*onDone*/) {}
    // NOLINTEND(performance-unnecessary-value-param)

    virtual bool isVisibleBanner() const { return false; }
    virtual void SetFirstBannerDelay(int /*seconds*/) {}
    virtual void SetBannerPosition(AdBannerPositionType /*position*/) {}
    virtual void ShowBanner(bool /*forceReload*/) {}
    virtual void HideBanner(bool /*forceDestroy*/) {}

    /// `timeout` is the seconds that a request waits for an ad that is not loaded yet. The
    /// completion of a cancelled request never runs.
    virtual bool isRequestInterstitialTimeout() const { return false; }
    virtual bool CanShowInterstitial() const { return true; }
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void ShowInterstitial(Callback<bool> onComplete, int /*timeout*/) { onComplete(false); }
    virtual void CancelInterstitial() {}
    virtual void FetchInterstitial() {}

    virtual bool isRequestVideoTimeout() const { return false; }
    virtual bool CanShowRewardVideo() const { return true; }
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void ShowRewardVideo(Callback<bool> onComplete, int /*timeout*/) { onComplete(false); }
    virtual void CancelRewardVideo() {}
    virtual void FetchRewardVideo() {}

    virtual void FetchAll();
    virtual void SetNoAdsPurchased(bool /*purchased*/) {}
    virtual void OpenTestSuite() {}

protected:
    void AnnounceInitialized();
    void AnnounceOpened(float seconds);

private:
    Relay<bool> onInitialized_;
    Relay<float> onOpenedAd_;
};

}  // namespace Tarvo

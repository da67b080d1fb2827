#pragma once

#include <memory>

#include "services/ads/ad_service_impl.h"

/// The ad facade. Every call goes to the one service; before there is one, it does nothing and
/// answers false, 0 or a failed completion.
namespace Tarvo::AdControl {

/// The events that a service queues for its per-frame routine.
enum class AdState {
    None,
    AdLoaded,
    AdFailedToLoad,
    AdOpening,
    AdFailedToShow,
    UserEarnedReward,
    AdClosed,
    AdWaitReward
};

/// Null until a service is set.
AdServiceImpl* impl();
void SetImpl(std::unique_ptr<AdServiceImpl> service);

/// The service or, while there is none, one that serves nothing.
AdServiceImpl& Service();

/// Starts the service, after installing the game's own when none is set.
void Init(const AdOptions& options, bool disabledDefaultAd, bool checkGDPRConsent, bool autoFetch,
          Callback<bool> onInitialized = {});
void Init(std::unique_ptr<AdServiceImpl> service, const AdOptions& options, bool disabledDefaultAd,
          bool checkGDPRConsent, bool autoFetch, Callback<bool> onInitialized = {});

inline RelayLink<bool>& onInitialized() {
    return Service().onInitialized();
}
inline RelayLink<float>& onOpenedAd() {
    return Service().onOpenedAd();
}

inline bool GetGDPRConsent() {
    return impl() && AdServiceImpl::GetGDPRConsent();
}
inline void SetGDPRConsent(bool confirm) {
    if (impl()) impl()->SetGDPRConsent(confirm);
}
inline bool CanShowInterstitial() {
    return impl() && impl()->CanShowInterstitial();
}
inline bool CanShowRewardVideo() {
    return impl() && impl()->CanShowRewardVideo();
}

inline void ShowInterstitial(Callback<bool> onComplete, int timeout) {
    Service().ShowInterstitial(std::move(onComplete), timeout);
}
inline void ShowRewardVideo(Callback<bool> onComplete, int timeout) {
    Service().ShowRewardVideo(std::move(onComplete), timeout);
}

inline bool available() {
    return Service().available();
}
inline bool isInited() {
    return Service().isInited();
}
inline bool isVisibleBanner() {
    return Service().isVisibleBanner();
}
inline bool isRequestInterstitialTimeout() {
    return Service().isRequestInterstitialTimeout();
}
inline bool isRequestVideoTimeout() {
    return Service().isRequestVideoTimeout();
}
inline int reqCountBanner() {
    return Service().reqCountBanner;
}
inline int reqCountInterstitial() {
    return Service().reqCountInterstitial;
}
inline int reqCountRewardVideo() {
    return Service().reqCountRewardVideo;
}

inline void SetFirstBannerDelay(int seconds) {
    Service().SetFirstBannerDelay(seconds);
}
inline void SetBannerPosition(AdBannerPositionType position) {
    Service().SetBannerPosition(position);
}
inline void ShowBanner(bool forceReload) {
    Service().ShowBanner(forceReload);
}
inline void HideBanner(bool forceDestroy) {
    Service().HideBanner(forceDestroy);
}
inline void CancelInterstitial() {
    Service().CancelInterstitial();
}
inline void FetchInterstitial() {
    Service().FetchInterstitial();
}
inline void CancelRewardVideo() {
    Service().CancelRewardVideo();
}
inline void FetchRewardVideo() {
    Service().FetchRewardVideo();
}
inline void FetchAll() {
    Service().FetchAll();
}
inline void SetNoAdsPurchased(bool purchased) {
    Service().SetNoAdsPurchased(purchased);
}
inline void OpenTestSuite() {
    Service().OpenTestSuite();
}

}  // namespace Tarvo::AdControl

#pragma once

#include <deque>
#include <memory>

#include "core/tasks/task.h"
#include "engine/host/ad_network.h"
#include "services/ads/ad_control.h"
#include "services/ads/first_banner_delay.h"

namespace Tarvo {

/// The service that the game installs: it drives the host's ad network. The network's handlers only
/// queue what happened; a routine per full-screen format takes one event at the end of each frame
/// and does all that follows: the show, the caller's completion, the opening's announcement and the
/// next fetch.
class AdServiceAdmob : public AdServiceImpl {
public:
    ~AdServiceAdmob() override;

    bool isInited() const override { return isInited_; }
    void Init(const AdOptions& options, bool isPurchasedNoAds, bool checkGDPRConsent,
              bool autoFetch, Callback<bool> onDone) override;
    void SetGDPRConsent(bool confirm) override;
    void SetNoAdsPurchased(bool purchased) override;

    bool isVisibleBanner() const override { return bannerReady_ && bannerVisible_; }
    void SetFirstBannerDelay(int seconds) override { delay_.Set(seconds); }
    void SetBannerPosition(AdBannerPositionType position) override {
        adBannerPositionType_ = position;
    }
    void ShowBanner(bool forceReload) override;
    void HideBanner(bool forceDestroy) override;

    bool isRequestInterstitialTimeout() const override { return interstitial_.isRequestTimeout; }
    void ShowInterstitial(Callback<bool> onComplete, int timeout) override;
    void CancelInterstitial() override;
    void FetchInterstitial() override;

    bool isRequestVideoTimeout() const override { return video_.isRequestTimeout; }
    void ShowRewardVideo(Callback<bool> onComplete, int timeout) override;
    void CancelRewardVideo() override;
    void FetchRewardVideo() override;

    /// The id by which a network would know this installation as a test device. It asks the
    /// device's bridge and passes on its failure.
    std::string GetTestDeviceId();

private:
    /// What one full-screen format keeps from a load to the end of the request that showed it.
    struct FullScreenSlot {
        std::unique_ptr<Ad> ad;
        std::deque<AdControl::AdState> states;
        Task task;
        /// The pending request's completion, which fetches the next ad after the caller's own.
        Callback<bool> onClose;
        bool checkTimeout = false;
        int loadTimeout = 0;
        double loadStartedTime = 0;
        bool isRequestTimeout = false;
    };

    AdRequest CreateAdRequest(AdFormat format, const std::string& unitKey);
    void OnNetworkInitialized(const AdNetwork::Adapters& adapters);

    void CreateBanner();
    void DestroyBanner();
    void OnBannerLoaded();
    void OnBannerFailedToLoad();
    void OnBannerOpened() {}

    bool IsLoadedInterstitial() const;
    void StartCheckInterstitialEvents();
    void CreateInterstitial();
    void StopCheckInterstitialEvents();
    void DestroyInterstitial();
    void OnInterstitialLoaded() { ChangeInterstitialState(AdControl::AdState::AdLoaded); }
    void OnInterstitialFailedToLoad() {
        ChangeInterstitialState(AdControl::AdState::AdFailedToLoad);
    }
    void OnInterstitialOpened();
    void OnInterstitialClosed();
    void ChangeInterstitialState(AdControl::AdState state) {
        interstitial_.states.push_back(state);
    }
    Routine DoCheckInterstitialEvents();
    void CallInterstitialResult(bool success);

    bool IsLoadedVideo() const;
    void StartCheckVideoEvents();
    void CreateVideo();
    void StopCheckVideoEvents();
    void DestroyVideo();
    void OnVideoLoaded() { ChangeVideoState(AdControl::AdState::AdLoaded); }
    void OnVideoFailedToLoad() { ChangeVideoState(AdControl::AdState::AdFailedToLoad); }
    void OnVideoOpened() { ChangeVideoState(AdControl::AdState::AdOpening); }
    void OnVideoFailedToShow() { ChangeVideoState(AdControl::AdState::AdFailedToShow); }
    void OnVideoEarnedReward() { videoRewarded_ = true; }
    void OnVideoClosed();
    void ChangeVideoState(AdControl::AdState state) { video_.states.push_back(state); }
    Routine DoCheckVideoEvents();
    void StopCheckRewardEvent();
    void CallVideoResult(bool success);
    void StartCheckRewardEvent();
    Routine DoCheckRewardEvent();

    /// Makes `onComplete` the format's pending completion, which then runs `fetchNext`, or fails it
    /// at once where no ad can be had; the answer tells which.
    bool Request(FullScreenSlot& slot, Callback<bool> onComplete, int timeout,
                 void (AdServiceAdmob::*fetchNext)());
    /// Takes the first queued event, which ends the time-out watch.
    static std::optional<AdControl::AdState> TakeState(FullScreenSlot& slot);
    /// Whether the load that a request started has taken too long; sets the format's flag if so.
    static bool HasTimedOut(FullScreenSlot& slot);
    /// Does what a queued event asks for, and tells whether the format's routine ends with it.
    bool HandleState(FullScreenSlot& slot, AdControl::AdState state,
                     void (AdServiceAdmob::*callResult)(bool));
    static void CallResult(FullScreenSlot& slot, bool success);

    bool isInited_ = false;
    AdOptions options_;
    bool isPurchasedNoAds_ = false;
    std::string deviceId_;

    bool bannerReady_ = false;
    bool bannerVisible_ = false;
    std::unique_ptr<Ad> banner_;
    FirstBannerDelay delay_;
    AdBannerPositionType adBannerPositionType_ = AdBannerPositionType::Bottom;

    FullScreenSlot interstitial_;
    bool interstitialCompleted_ = false;

    FullScreenSlot video_;
    bool videoRewarded_ = false;
    Task videoRewardTask_;
};

}  // namespace Tarvo

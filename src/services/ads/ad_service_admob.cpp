/*
 * Loads and shows banners, interstitials and rewarded videos through the host's ad network. A
 * full-screen request stores its completion in the format's slot, then shows a loaded ad or starts
 * a load; the format's routine works through the queued states until one of them, or a time-out,
 * gives a result. Running the completion also fetches the next ad, which replaces the ad, the
 * queue and the routine in the slot. Banners have no queue: their handlers set two flags directly.
 */
#include "services/ads/ad_service_admob.h"

#include "core/device/engine_util.h"
#include "core/tasks/routine_util.h"
#include "core/text/unicode.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/host/host.h"
#include "storage/prefs/convert_util.h"

namespace Tarvo {
namespace {

using AdControl::AdState;

/// How many waits of 100 ms a reward may come after the close of its video.
constexpr int LATE_REWARD_WAITS = 5;

AdNetwork& AdsNetwork() {
    return Host::current().ads();
}

float SecondsSince(double realTime) {
    return static_cast<float>(Time::real() - realTime);
}

}  // namespace

AdServiceAdmob::~AdServiceAdmob() {
    // The routines run on this object's members, so they have to end before it does.
    StopCheckInterstitialEvents();
    StopCheckVideoEvents();
}

void AdServiceAdmob::Init(const AdOptions& options, bool isPurchasedNoAds, bool checkGDPRConsent,
                          bool autoFetch, Callback<bool> onDone) {
    options_ = options;
    isPurchasedNoAds_ = isPurchasedNoAds;
    // Added before the network starts, so that the listener is in place when the start is
    // announced.
    onInitialized().AddListener(std::move(onDone));
    // With the check off, a GDPR country counts as having consented; with it on, consent is left
    // as it stands.
    if (EngineUtil::IsGDPRCountry() && !checkGDPRConsent) SetGDPRConsent(true);
    // Ads may be asked for before the network has started, even by those that hear it start.
    isInited_ = true;
    AdsNetwork().Initialize({this, &AdServiceAdmob::OnNetworkInitialized});
    if (autoFetch) FetchAll();
}

// Adapters that are not ready are logged and hold nothing up: the announcement follows whatever
// their state.
void AdServiceAdmob::OnNetworkInitialized(const AdNetwork::Adapters& adapters) {
    for (const auto& [name, isReady] : adapters) {
        Log::Info("[TARVO::AdServiceAdmob] ++ Init:: Adapter({}) {}", name,
                  isReady ? "is initialized" : "not ready");
    }
    AnnounceInitialized();
}

void AdServiceAdmob::SetGDPRConsent(bool confirm) {
    AdServiceImpl::SetGDPRConsent(confirm);
    // Outside the GDPR countries the answer goes to the base class alone, and the mediated
    // networks are not told.
    if (!EngineUtil::IsGDPRCountry()) return;
    AdMediation& networks = AdsNetwork().mediation();
    networks.SetConsentText(true, confirm ? "1" : "0");
    networks.SetHasUserConsent(confirm);
    networks.SetConsent(confirm);
    networks.SetConsentMetaData(confirm);
    networks.SetConsentStatus(confirm ? ConsentStatus::Accepted : ConsentStatus::Denied,
                              networks.consentMessageVersion());
}

// Takes a banner down at once, and ShowBanner then refuses while the flag is set. Passing false
// brings no banner back by itself; that takes another ShowBanner.
void AdServiceAdmob::SetNoAdsPurchased(bool purchased) {
    isPurchasedNoAds_ = purchased;
    if (purchased) HideBanner(true);
}

std::string AdServiceAdmob::GetTestDeviceId() {
    // Worked out on the first call and kept. If the device's bridge throws, `deviceId_` stays
    // empty and the next call tries again.
    if (deviceId_.empty()) {
        deviceId_ = Unicode::ToUpper(ConvertUtil::MD5Sum(EngineUtil::GetUniqueIdentifier()));
    }
    return deviceId_;
}

AdRequest AdServiceAdmob::CreateAdRequest(AdFormat format, const std::string& unitKey) {
    // The position is read when the request is made, so a change applies from the next banner
    // created, not to the one on screen.
    AdRequest request{
        format, options_[unitKey], {}, adBannerPositionType_ == AdBannerPositionType::Top};
    // Asks AdMob for ads that are not personalized.
    if (EngineUtil::IsGDPRCountry() && !GetGDPRConsent()) request.extras.emplace("npa", "1");
    return request;
}

// ---- Banner

void AdServiceAdmob::ShowBanner(bool forceReload) {
    if (!isInited_ || isPurchasedNoAds_) return;
    if (forceReload) {
        // DestroyBanner leaves the flags alone, so a forced reload clears them here.
        bannerReady_ = bannerVisible_ = false;
        DestroyBanner();
    }
    // When the delay does not admit the show, this call ends here; the callback handed over makes
    // a forced show of its own.
    if (!delay_.Admit({this, [this] { ShowBanner(true); }})) return;
    // No Show follows a new load, because a banner appears by itself once loaded and
    // OnBannerLoaded then marks it visible.
    if (!banner_ || !bannerReady_) return CreateBanner();
    banner_->Show();
    bannerVisible_ = true;
}

// One that is still loading goes too, or it would show itself over the panel that hid it.
void AdServiceAdmob::HideBanner(bool forceDestroy) {
    if (!isInited_) return;
    // A show still held back by the delay would otherwise bring the banner up after it was hidden.
    delay_.Cancel();
    if (bannerReady_ && bannerVisible_) {
        bannerVisible_ = false;
        if (banner_) banner_->Hide();
    }
    if (forceDestroy || (banner_ && !banner_->isLoaded())) DestroyBanner();
}

void AdServiceAdmob::CreateBanner() {
    DestroyBanner();
    ++reqCountBanner;
    banner_ = AdsNetwork().Load(CreateAdRequest(AdFormat::Banner, "BANNER"),
                                {.onLoaded = {this, &AdServiceAdmob::OnBannerLoaded},
                                 .onFailedToLoad = {this, &AdServiceAdmob::OnBannerFailedToLoad},
                                 .onOpening = {this, &AdServiceAdmob::OnBannerOpened}});
}

// Its readiness stays: the next show makes a new banner because there is none.
void AdServiceAdmob::DestroyBanner() {
    banner_.reset();
}

void AdServiceAdmob::OnBannerLoaded() {
    bannerReady_ = bannerVisible_ = true;
}

void AdServiceAdmob::OnBannerFailedToLoad() {
    // The failed banner stays in `banner_`, but with `bannerReady_` false the next ShowBanner
    // replaces it.
    bannerReady_ = bannerVisible_ = false;
}

// ---- Both full-screen formats

bool AdServiceAdmob::Request(FullScreenSlot& slot, Callback<bool> onComplete, int timeout,
                             void (AdServiceAdmob::*fetchNext)()) {
    slot.loadTimeout = timeout;
    slot.isRequestTimeout = false;
    if (!available()) {
        // The caller hears of the failure before this returns, and nothing is stored in `onClose`.
        onComplete(false);
        return false;
    }
    slot.onClose = {this, [this, onComplete = std::move(onComplete), fetchNext](bool success) {
                        // The caller's completion runs before the next fetch starts.
                        Guarded([&] { onComplete(success); });
                        (this->*fetchNext)();
                    }};
    return true;
}

std::optional<AdState> AdServiceAdmob::TakeState(FullScreenSlot& slot) {
    if (slot.states.empty()) return std::nullopt;
    // The time-out covers the load alone. Once an event has come, the time that the ad spends on
    // screen must not count against it.
    slot.checkTimeout = false;
    const AdState state = slot.states.front();
    slot.states.pop_front();
    return state;
}

// The watch is on just for a load that a request started, not for a preload. With a `loadTimeout`
// of 10 and a start at 100.0, it runs out on the first check at 110.0 or later that finds no event
// queued.
bool AdServiceAdmob::HasTimedOut(FullScreenSlot& slot) {
    if (!slot.checkTimeout ||
        SecondsSince(slot.loadStartedTime) < static_cast<float>(slot.loadTimeout)) {
        return false;
    }
    slot.isRequestTimeout = true;
    slot.checkTimeout = false;
    return true;
}

bool AdServiceAdmob::HandleState(FullScreenSlot& slot, AdState state,
                                 void (AdServiceAdmob::*callResult)(bool)) {
    switch (state) {
        case AdState::AdLoaded:
            // A preload has no completion, so its ad stays in the slot for a later request to
            // show.
            if (slot.onClose && slot.ad) slot.ad->Show();
            return false;
        case AdState::AdOpening: AnnounceOpened(SecondsSince(slot.loadStartedTime)); return false;
        // The format's routine goes on, since the outcome arrives later as another queued state.
        case AdState::AdWaitReward: StartCheckRewardEvent(); return false;
        case AdState::AdFailedToLoad:
        case AdState::AdFailedToShow: (this->*callResult)(false); return true;
        // The result can start the next fetch, which puts a new routine in the slot. Answering
        // true ends the old one, so that it takes nothing from the new ad's queue.
        case AdState::AdClosed: (this->*callResult)(true); return true;
        default: return false;
    }
}

void AdServiceAdmob::CallResult(FullScreenSlot& slot, bool success) {
    // The fetch at the end of the completion does nothing while `onClose` is set, so the slot must
    // be empty by the time the completion runs. A failed preload arrives here with no completion
    // at all.
    slot.onClose.CallOnce(success);
}

// ---- Interstitial

void AdServiceAdmob::ShowInterstitial(Callback<bool> onComplete, int timeout) {
    if (!Request(interstitial_, std::move(onComplete), timeout,
                 &AdServiceAdmob::FetchInterstitial)) {
        return;
    }
    if (IsLoadedInterstitial()) {
        // A preload's routine normally still runs, as a load event does not end it. Without a
        // routine nobody would take the opening and the close, and the caller would get no result.
        if (!interstitial_.task.Running()) {
            Log::Warning("[TARVO::AdServiceAdmob] ++ShowInterstitial:: interstitialTask == null");
            StartCheckInterstitialEvents();
        }
        return interstitial_.ad->Show();
    }
    // Creating the ad clears the queue but not these two fields, so the new routine starts with
    // the watch already on.
    interstitial_.checkTimeout = true;
    interstitial_.loadStartedTime = Time::real();
    CreateInterstitial();
}

void AdServiceAdmob::CancelInterstitial() {
    StopCheckInterstitialEvents();
    DestroyInterstitial();
    // Drops the completion without calling it. It has to go before the fetch, which returns at
    // once while a request is pending.
    interstitial_.onClose = {};
    FetchInterstitial();
}

// A fetch leaves a pending request alone: it would take the place of the ad that the request waits
// for, and drop its completion.
void AdServiceAdmob::FetchInterstitial() {
    if (!available() || interstitial_.onClose) return;
    if (!IsLoadedInterstitial()) CreateInterstitial();
}

bool AdServiceAdmob::IsLoadedInterstitial() const {
    return interstitial_.ad && interstitial_.ad->isLoaded();
}

void AdServiceAdmob::StartCheckInterstitialEvents() {
    // Keeps the format to one routine, and empties the queue and the opened flag for it.
    StopCheckInterstitialEvents();
    interstitial_.task = Task(DoCheckInterstitialEvents());
}

void AdServiceAdmob::CreateInterstitial() {
    DestroyInterstitial();
    ++reqCountInterstitial;
    interstitial_.ad =
        AdsNetwork().Load(CreateAdRequest(AdFormat::Interstitial, "INTERSTITIAL"),
                          {.onLoaded = {this, &AdServiceAdmob::OnInterstitialLoaded},
                           .onFailedToLoad = {this, &AdServiceAdmob::OnInterstitialFailedToLoad},
                           .onOpening = {this, &AdServiceAdmob::OnInterstitialOpened},
                           .onClosed = {this, &AdServiceAdmob::OnInterstitialClosed}});
    StartCheckInterstitialEvents();
}

void AdServiceAdmob::StopCheckInterstitialEvents() {
    // The slot's task is already empty when the old one is told to stop.
    std::exchange(interstitial_.task, {}).Stop();
    interstitial_.states.clear();
    interstitialCompleted_ = false;
}

void AdServiceAdmob::DestroyInterstitial() {
    StopCheckInterstitialEvents();
    interstitial_.ad.reset();
}

void AdServiceAdmob::OnInterstitialOpened() {
    // Set in the handler rather than by the routine, so that a close in the same frame already
    // finds it.
    interstitialCompleted_ = true;
    ChangeInterstitialState(AdState::AdOpening);
}

void AdServiceAdmob::OnInterstitialClosed() {
    // An interstitial has no handler for a failed show, so a close with no opening before it
    // counts as one.
    ChangeInterstitialState(interstitialCompleted_ ? AdState::AdClosed : AdState::AdFailedToShow);
}

// Ends with the format's request, or with a failed preload, whose ad stays as it is.
Routine AdServiceAdmob::DoCheckInterstitialEvents() {
    for (bool ends = false; !ends;) {
        co_await RoutineUtil::waitForEndOfFrame;
        if (const std::optional<AdState> state = TakeState(interstitial_)) {
            ends = HandleState(interstitial_, *state, &AdServiceAdmob::CallInterstitialResult);
        } else if (HasTimedOut(interstitial_)) {
            // The ad is not loaded yet, so the fetch that follows the caller's completion drops it
            // and starts a new load.
            CallInterstitialResult(false);
            ends = true;
        }
    }
}

void AdServiceAdmob::CallInterstitialResult(bool success) {
    // Ties the result to its slot, so that HandleState can serve both formats through a member
    // pointer.
    CallResult(interstitial_, success);
}

// ---- Rewarded video

void AdServiceAdmob::ShowRewardVideo(Callback<bool> onComplete, int timeout) {
    if (!Request(video_, std::move(onComplete), timeout, &AdServiceAdmob::FetchRewardVideo)) return;
    if (IsLoadedVideo()) {
        // As for the interstitial, the routine must run for the close and the reward to reach the
        // caller.
        if (!video_.task.Running()) {
            Log::Warning("[TARVO::AdServiceAdmob] ++ShowRewardVideo:: videoTask == null");
            StartCheckVideoEvents();
        }
        return video_.ad->Show();
    }
    video_.checkTimeout = true;
    video_.loadStartedTime = Time::real();
    CreateVideo();
}

void AdServiceAdmob::CancelRewardVideo() {
    StopCheckVideoEvents();
    DestroyVideo();
    // Emptied before the fetch for the same reason as the interstitial's, and likewise not called.
    video_.onClose = {};
    FetchRewardVideo();
}

// Leaves a pending request alone, as the interstitial's does.
void AdServiceAdmob::FetchRewardVideo() {
    if (!available() || video_.onClose) return;
    if (!IsLoadedVideo()) CreateVideo();
}

bool AdServiceAdmob::IsLoadedVideo() const {
    return video_.ad && video_.ad->isLoaded();
}

void AdServiceAdmob::StartCheckVideoEvents() {
    StopCheckVideoEvents();
    video_.task = Task(DoCheckVideoEvents());
}

void AdServiceAdmob::CreateVideo() {
    DestroyVideo();
    ++reqCountRewardVideo;
    video_.ad = AdsNetwork().Load(CreateAdRequest(AdFormat::Rewarded, "VIDEO"),
                                  {.onLoaded = {this, &AdServiceAdmob::OnVideoLoaded},
                                   .onFailedToLoad = {this, &AdServiceAdmob::OnVideoFailedToLoad},
                                   .onOpening = {this, &AdServiceAdmob::OnVideoOpened},
                                   .onFailedToShow = {this, &AdServiceAdmob::OnVideoFailedToShow},
                                   .onEarnedReward = {this, &AdServiceAdmob::OnVideoEarnedReward},
                                   .onClosed = {this, &AdServiceAdmob::OnVideoClosed}});
    StartCheckVideoEvents();
}

void AdServiceAdmob::StopCheckVideoEvents() {
    // A reward wait left running would queue its outcome for the next video.
    StopCheckRewardEvent();
    std::exchange(video_.task, {}).Stop();
    video_.states.clear();
    // Each video has to earn its own reward.
    videoRewarded_ = false;
}

void AdServiceAdmob::DestroyVideo() {
    StopCheckVideoEvents();
    video_.ad.reset();
}

void AdServiceAdmob::OnVideoClosed() {
    // A close with the reward already in is a success at once; otherwise the result waits for
    // DoCheckRewardEvent.
    ChangeVideoState(videoRewarded_ ? AdState::AdClosed : AdState::AdWaitReward);
}

// Ends with the format's request, or with a failed preload, whose ad stays as it is.
Routine AdServiceAdmob::DoCheckVideoEvents() {
    for (bool ends = false; !ends;) {
        co_await RoutineUtil::waitForEndOfFrame;
        if (const std::optional<AdState> state = TakeState(video_)) {
            // AdWaitReward does not end the loop, so the state that the reward wait queues is
            // still taken here.
            ends = HandleState(video_, *state, &AdServiceAdmob::CallVideoResult);
        } else if (HasTimedOut(video_)) {
            CallVideoResult(false);
            ends = true;
        }
    }
}

void AdServiceAdmob::StopCheckRewardEvent() {
    std::exchange(videoRewardTask_, {}).Stop();
}

void AdServiceAdmob::CallVideoResult(bool success) {
    CallResult(video_, success);
}

void AdServiceAdmob::StartCheckRewardEvent() {
    StopCheckRewardEvent();
    videoRewardTask_ = Task(DoCheckRewardEvent());
}

// The network may report the reward a little after the close.
Routine AdServiceAdmob::DoCheckRewardEvent() {
    // Looks after each wait, five times at most. A reward 250 ms after the close is found by the
    // third look, at about 300 ms; with none by the fifth, at about 500 ms, the request fails.
    for (int waits = 1;; ++waits) {
        co_await RoutineUtil::waitForMilliseconds100RT;
        if (videoRewarded_ || waits >= LATE_REWARD_WAITS) break;
    }
    // Queued rather than reported from here, because the result leads to the next fetch, which
    // stops this very routine.
    ChangeVideoState(videoRewarded_ ? AdState::AdClosed : AdState::AdFailedToShow);
}

}  // namespace Tarvo

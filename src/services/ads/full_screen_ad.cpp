/*
 * Takes one full-screen ad through loading, showing and completion. OnEvent turns the network's
 * events into queued states, and CheckEvents passes one of them to Handle at the end of a frame,
 * which shows the ad, reports its opening or completes the request. Complete and Cancel drop the
 * ad, end the request and load the next one ahead.
 */
#include "services/ads/full_screen_ad.h"

#include "core/tasks/routine_util.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/host/host.h"

namespace Tarvo {
namespace {

using AdControl::AdState;

// Five waits of 100 milliseconds give a late reward about half a second.
constexpr int LATE_REWARD_WAITS = 5;

}  // namespace

void FullScreenAd::Show(Callback<bool> onComplete, int timeout, bool isAvailable) {
    hasTimedOut_ = false;
    if (!isAvailable) return onComplete(false);
    onComplete_ = std::move(onComplete);
    isRequested_ = true;
    if (isLoaded()) return ad_->Show();
    Create();
    // Set after Create, which drops the old ad and clears the time-out with it.
    timeout_ = timeout;
    loadStartedTime_ = Time::real();
}

void FullScreenAd::Cancel() {
    onComplete_ = {};
    // Lowered before Fetch, which loads nothing while a request is under way.
    isRequested_ = false;
    Drop();
    Fetch();
}

void FullScreenAd::Fetch() {
    if (!isRequested_ && !isLoaded()) Create();
}

void FullScreenAd::Create() {
    const std::optional<AdRequest> request = nextRequest_();
    if (!request) return;
    // The old ad is given up only once there is a request to replace it.
    Drop();
    isRewardedFormat_ = request->format == AdFormat::Rewarded;
    ad_ = Host::current().ads().Load(*request, {this, &FullScreenAd::OnEvent});
    eventTask_ = Task(CheckEvents());
}

void FullScreenAd::Drop() {
    eventTask_.Stop();
    rewardTask_.Stop();
    states_.clear();
    hasSucceeded_ = false;
    timeout_.reset();
    ad_.reset();
}

void FullScreenAd::OnEvent(AdEvent event) {
    // A rewarded ad may close before its reward is reported, so it waits for one; an interstitial
    // that closes without having opened has failed.
    const AdState unrewarded = isRewardedFormat_ ? AdState::AdWaitReward : AdState::AdFailedToShow;
    switch (event) {
        case AdEvent::Loaded: return states_.push_back(AdState::AdLoaded);
        case AdEvent::FailedToLoad: return states_.push_back(AdState::AdFailedToLoad);
        case AdEvent::FailedToShow: return states_.push_back(AdState::AdFailedToShow);
        case AdEvent::Closed:
            return states_.push_back(hasSucceeded_ ? AdState::AdClosed : unrewarded);
        case AdEvent::EarnedReward: hasSucceeded_ = true; return;
        case AdEvent::Opening:
            if (!isRewardedFormat_) hasSucceeded_ = true;
            return states_.push_back(AdState::AdOpening);
    }
}

// Runs until the ad is dropped, which stops its task.
Routine FullScreenAd::CheckEvents() {
    while (true) {
        co_await RoutineUtil::waitForEndOfFrame;
        if (!states_.empty()) {
            // The first event ends the time-out, so it limits only the wait for the network's
            // first answer.
            timeout_.reset();
            // Copied and popped before Handle, because a completion clears the queue.
            const AdState state = states_.front();
            states_.pop_front();
            Guarded([&] { Handle(state); });
        } else if (timeout_ && SecondsSinceLoadStart() >= static_cast<float>(*timeout_)) {
            hasTimedOut_ = true;
            Complete(false);
        }
    }
}

Routine FullScreenAd::AwaitLateReward() {
    int waits = 0;
    do {
        co_await RoutineUtil::waitForMilliseconds100RT;
    } while (!hasSucceeded_ && ++waits < LATE_REWARD_WAITS);
    // Queued like a network event, so that CheckEvents completes the request and not this task,
    // which Drop stops.
    states_.push_back(hasSucceeded_ ? AdState::AdClosed : AdState::AdFailedToShow);
}

void FullScreenAd::Handle(AdState state) {
    switch (state) {
        case AdState::AdLoaded:
            // An ad loaded ahead has no request waiting and simply stays loaded.
            if (isRequested_ && isLoaded()) ad_->Show();
            return;
        case AdState::AdOpening: return onOpened_(SecondsSinceLoadStart());
        case AdState::AdWaitReward: rewardTask_ = Task(AwaitLateReward()); return;
        default: return Complete(state == AdState::AdClosed);
    }
}

// A failed preload fetches nothing: it would fail again in every frame.
void FullScreenAd::Complete(bool success) {
    Drop();
    // Lowered before the callback, which may call Show again; Fetch then sees the new request and
    // leaves its ad alone.
    if (!std::exchange(isRequested_, false)) return;
    Guarded([&] { onComplete_.CallOnce(success); });
    Fetch();
}

float FullScreenAd::SecondsSinceLoadStart() const {
    return static_cast<float>(Time::real() - loadStartedTime_);
}

}  // namespace Tarvo

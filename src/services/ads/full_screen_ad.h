#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "core/tasks/task.h"
#include "engine/host/ad_network.h"
#include "services/ads/ad_control.h"

namespace Tarvo {

/// One full-screen format's ad, from its load to the completion of the request that showed it. The
/// network's events are only queued; a routine handles one of them at the end of each frame.
class FullScreenAd : public Object {
public:
    /// Makes the request for the next ad; none while no ad can be had.
    using RequestSource = std::function<std::optional<AdRequest>()>;

    FullScreenAd(RequestSource nextRequest, Callback<float> onOpened)
        : nextRequest_(std::move(nextRequest)), onOpened_(std::move(onOpened)) {}
    ~FullScreenAd() override { Drop(); }

    /// Whether the last request ended by its time-out.
    bool hasTimedOut() const { return hasTimedOut_; }

    void Show(Callback<bool> onComplete, int timeout, bool isAvailable);
    void Cancel();
    /// Loads an ad ahead, unless one is loaded or a request is under way.
    void Fetch();

private:
    bool isLoaded() const { return ad_ && ad_->isLoaded(); }
    void Create();
    void Drop();

    void OnEvent(AdEvent event);
    Routine CheckEvents();
    Routine AwaitLateReward();
    void Handle(AdControl::AdState state);
    void Complete(bool success);
    float SecondsSinceLoadStart() const;

    RequestSource nextRequest_;
    Callback<float> onOpened_;
    std::unique_ptr<Ad> ad_;
    std::deque<AdControl::AdState> states_;
    Task eventTask_;
    Task rewardTask_;
    Callback<bool> onComplete_;
    bool isRewardedFormat_ = false;
    bool isRequested_ = false;
    /// An interstitial has opened, or a video's reward has been reported.
    bool hasSucceeded_ = false;
    std::optional<int> timeout_;
    double loadStartedTime_ = 0;
    bool hasTimedOut_ = false;
};

}  // namespace Tarvo

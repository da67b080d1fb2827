#pragma once

#include "core/tasks/task.h"
#include "core/time/time_util.h"
#include "engine/routine/waits.h"

namespace Tarvo {

/// The time after the launch in which no banner is shown.
class FirstBannerDelay {
public:
    ~FirstBannerDelay() { Cancel(); }

    void Set(int seconds) { bannerAvailableTime_ = TimeUtil::GetTimeStamp64() + seconds; }

    /// True when a banner may be shown now. Otherwise `onDue` runs, once, when one may.
    bool Admit(Action onDue) {
        const bool hasPassed = TimeUtil::GetTimeStamp64() >= bannerAvailableTime_;
        if (hasPassed) {
            Cancel();
        } else if (!taskLazyShowBanner_.Running()) {
            taskLazyShowBanner_ = Task(LazyShowBanner(std::move(onDue)));
        }
        return hasPassed;
    }

    void Cancel() { taskLazyShowBanner_.Stop(); }

private:
    Routine LazyShowBanner(Action onDue) const {
        while (TimeUtil::GetTimeStamp64() < bannerAvailableTime_) co_await NextFrame();
        onDue();
    }

    int64_t bannerAvailableTime_ = 0;
    Task taskLazyShowBanner_;
};

}  // namespace Tarvo

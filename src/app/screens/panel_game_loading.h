#pragma once

#include <algorithm>

#include "core/tasks/task.h"
#include "ui/navigation/overlays/loading_controller.h"

namespace Tarvo {

class WidgetTweener;

/// The game scene's loading overlay. It stays for a least time, so that it never just flickers.
class PanelGameLoading : public LoadingControllerBase {
public:
    float openningDelay = 0.1f;
    float closingDelay = 1;
    /// Fades the cover out once the closing wait is over, so that the scene below is not cut in.
    /// Optional; it runs from the cover shown to the cover gone.
    Ref<WidgetTweener> fadeOut;

    void Init(LoadingState newState, Action callback) override;
    void SetProcessTime(float procTime) override { procTime_ = std::max(procTime, 0.0f); }

private:
    void FinishAfter(float seconds);
    void FadeOutAndFinish();

    Task delayCall_;
    float procTime_ = 0;
};

}  // namespace Tarvo

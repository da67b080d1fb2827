#pragma once

#include "engine/animation/animator.h"
#include "engine/routine/waits.h"

namespace Tarvo::RoutineUtil {

/// Waits until the layer has left the state that it is in now, or has played it through once, or
/// the animator is destroyed.
class WaitForAnimator final : public PolledWait {
public:
    WaitForAnimator(const Animator& animator, int layerNo)
        : animator_(animator),
          lastStateHash_(animator.GetCurrentStateInfo(layerNo).fullPathHash),
          layerNo_(layerNo) {}

    bool KeepWaiting() override {
        if (!animator_) return false;
        const AnimatorStateInfo state = animator_->GetCurrentStateInfo(layerNo_);
        return state.fullPathHash == lastStateHash_ && state.normalizedTime < 1;
    }

private:
    Ref<const Animator> animator_;
    int lastStateHash_;
    int layerNo_;
};

}  // namespace Tarvo::RoutineUtil

/*
 * Times the loading cover: opening waits a fixed delay, closing waits out what is left of its
 * least time and then fades, and other states finish at once.
 */
#include "app/screens/panel_game_loading.h"

#include "engine/base/log.h"
#include "engine/widgets/tweeners/widget_tweener.h"

namespace Tarvo {
namespace {

constexpr float SHORTEST_CLOSING = 0.1f;

}  // namespace

void PanelGameLoading::Init(LoadingState newState, Action callback) {
    Begin(newState, std::move(callback));
    // A wait left from an earlier state must not finish this one.
    delayCall_.Stop();
    if (fadeOut) {
        fadeOut->SetEnabled(false);
        fadeOut->Sample(0, false);
    }
    if (state == LoadingState::Opening) return FinishAfter(openningDelay);
    if (state != LoadingState::Closing) return Finish();
    // With a `closingDelay` of 1, loading that took 0.3 seconds waits 0.7 more, and loading that
    // took 2 seconds still waits 0.1.
    const float wait = std::max(SHORTEST_CLOSING, closingDelay - procTime_);
    Log::Info("PanelGameLoading:: closingDelay{} - procTime:{} = {}", closingDelay, procTime_,
              wait);
    delayCall_ = TaskUtil::DelayCall(wait, {this, &PanelGameLoading::FadeOutAndFinish}, true);
}

void PanelGameLoading::FinishAfter(float seconds) {
    delayCall_ = TaskUtil::DelayCall(seconds, {this, [this] { Finish(); }}, true);
}

void PanelGameLoading::FadeOutAndFinish() {
    if (!fadeOut) return Finish();
    fadeOut->stepsEvenly = true;
    fadeOut->onFinished.Set({this, [this] { Finish(); }});
    fadeOut->PlayForward();
    fadeOut->ResetToBeginning();
}

}  // namespace Tarvo

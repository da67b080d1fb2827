#include "app/screens/panel_game_loading.h"

#include "engine/base/log.h"

namespace Tarvo {
namespace {

constexpr float SHORTEST_CLOSING = 0.1f;

}  // namespace

void PanelGameLoading::Init(LoadingState newState, Action callback) {
    Begin(newState, std::move(callback));
    delayCall_.Stop();
    if (state == LoadingState::Opening) return FinishAfter(openningDelay);
    if (state != LoadingState::Closing) return Finish();
    const float wait = std::max(SHORTEST_CLOSING, closingDelay - procTime_);
    Log::Info("PanelGameLoading:: closingDelay{} - procTime:{} = {}", closingDelay, procTime_,
              wait);
    FinishAfter(wait);
}

void PanelGameLoading::FinishAfter(float seconds) {
    delayCall_ = TaskUtil::DelayCall(seconds, {this, [this] { Finish(); }}, true);
}

}  // namespace Tarvo

/*
 * Counts a coin label up from `coinBefore_` by `amount_` as the particles of a burst arrive. Init
 * must set both numbers before Play or PayOut. The end comes either from the burst itself, after a
 * short delay, or from a timer that catches a burst which has stopped making progress, and both
 * lead to Finish.
 */
#include "app/dialogs/rewards/widget_coin_burst.h"

#include "board/effects/particle_burst_control.h"
#include "engine/animation/animation.h"
#include "engine/math/rounding.h"
#include "engine/widgets/label_widget.h"
#include "storage/game/game_data.h"
#include "ui/navigation/ui_navigation_controller.h"
#include "ui/util/render_queue_modifier.h"

namespace Tarvo {
namespace {

/// A burst that falls silent for this many seconds, once past half way, counts as finished.
constexpr float STALL_SECONDS = 0.5F;

void Pulse(Animation& icon) {
    if (ClipState* state = icon.FindState(icon.defaultName())) state->speed = 1;
    icon.Play();
}

}  // namespace

void WidgetCoinBurst::Init(int coinBefore, int amount) {
    coinBefore_ = coinBefore;
    amount_ = amount;
    SetCoinTotal(coinBefore);
    if (animCoin) ResetVacuumTarget();
    isPlaying_ = false;
}

void WidgetCoinBurst::SetCoinTotal(int total) {
    if (lblCoin) lblCoin->SetText(formatter_(total));
}

void WidgetCoinBurst::ResetVacuumTarget(Transform* target) {
    if (!target) target = animCoin ? &animCoin->transform() : &transform();
    coinBurst->SetVacuumTarget(*target);
}

void WidgetCoinBurst::ResetRenderQueueModifierTarget(Ref<Widget> widget) {
    // Without a widget and without `rqTarget` the modifiers keep the target they have.
    if (!widget) widget = rqTarget;
    if (!widget) return;
    for (const Ref<RenderQueueModifier>& modifier : rqModifiers) modifier->SetTarget(widget);
}

void WidgetCoinBurst::Play(Action onFinished) {
    onFinished_ = std::move(onFinished);
    isPlaying_ = true;
    Callback<float> onProgress;
    // In `Step` mode the burst gets an empty callback, so neither the label, the pulse nor the
    // stall timer runs on the way.
    if (updateMode == UpdateMode::Progress) onProgress = {this, &WidgetCoinBurst::OnProgress};
    coinBurst->Init(amount_, true, {}, onProgress, {this, &WidgetCoinBurst::OnBurstEnd});
}

void WidgetCoinBurst::PayOut(UIPanelController& panel, const Action& onFinished) {
    if (isPlaying_) return;
    const Ref<UINavigationController> navigator = panel.navigationController;
    navigator->ToggleBlockerPanel(true);
    // The stock is paid before the first coin flies, so the animation is only for show. The label
    // still starts from the total that Init was given.
    GameData::instance().ApplyRewardQueue();
    ResetRenderQueueModifierTarget(panel.GetBackdrop());
    Play([navigator, onFinished] {
        navigator->ToggleBlockerPanel(false);
        onFinished();
    });
}

void WidgetCoinBurst::Stop(bool forceEnd) {
    onFinished_ = {};
    if (forceEnd) SetCoinTotal(coinBefore_ + amount_);
    delayCall_.Stop();
    isPlaying_ = false;
}

void WidgetCoinBurst::OnProgress(float progress) {
    if (!isPlaying_) return;
    // Each step of progress restarts the timer, so it fires only after a real pause. At 1 no new
    // one is set, as OnBurstEnd takes over.
    forceKillTween_.Stop();
    if (progress > 0.5F && progress < 1) {
        forceKillTween_ = TaskUtil::DelayCall(STALL_SECONDS, {this, &WidgetCoinBurst::Finish});
    }
    if (animCoin) Pulse(*animCoin);
    // From 1000 with an amount of 150, a progress of 0.5 shows 1075.
    SetCoinTotal(coinBefore_ + RoundToInt(float(amount_) * progress));
}

void WidgetCoinBurst::OnBurstEnd() {
    forceKillTween_.Stop();
    // Sets the exact final total, which in `Step` mode is the only change of the label.
    SetCoinTotal(coinBefore_ + amount_);
    if (burstEndDelay <= 0) return Finish();
    delayCall_.Stop();
    delayCall_ = TaskUtil::DelayCall(burstEndDelay, {this, &WidgetCoinBurst::Finish});
}

void WidgetCoinBurst::Finish() {
    coinBurst->Stop();
    // The callback runs once at most, even if Finish is reached twice. `isPlaying_` is still true
    // while it runs, so a PayOut from within it does nothing.
    onFinished_.CallOnce();
    isPlaying_ = false;
}

}  // namespace Tarvo

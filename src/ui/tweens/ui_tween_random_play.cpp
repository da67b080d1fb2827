/*
 * Takes over the looping of another tweener: its style becomes a single run, and its finish
 * callback chooses between the way back and a random pause before the next replay.
 */
#include "ui/tweens/ui_tween_random_play.h"

#include "core/numbers/math_util.h"
#include "engine/routine/call_after.h"

namespace Tarvo {

void UITweenRandomPlay::OnCreated() {
    if (!tween) return;
    style_ = std::exchange(tween->style, WidgetTweener::Style::Once);
    delay_ = tween->delay;
    tween->onFinished.Add({this, &UITweenRandomPlay::OnTweenFinished});
    tween->PlayForward();
}

void UITweenRandomPlay::OnTweenFinished() {
    if (!tween) return;
    delayCall_.Stop();
    tween->delay = delay_;
    if (style_ == WidgetTweener::Style::PingPong && tween->isForward()) return tween->PlayReverse();
    const float pause = MathUtil::RandomRangeFloat(delayRangeMin, delayRangeMax);
    delayCall_ = StartRoutine(CallAfter(Seconds(pause), {this, &UITweenRandomPlay::Replay}));
}

void UITweenRandomPlay::Replay() {
    if (!tween) return;
    // A one-way run has stopped at its end, and would have nothing left to play from there.
    tween->SetTweenFactor(0);
    tween->PlayForward();
}

}  // namespace Tarvo

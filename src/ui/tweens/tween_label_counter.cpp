/*
 * Turns the tween factor into a whole number between two ends and writes it to a label, with a
 * callback for the steps that change it. `currentCount_` links the runs: a new run without a given
 * start sets out from it, and a dynamic duration is measured from it.
 */
#include "ui/tweens/tween_label_counter.h"

#include <algorithm>
#include <cmath>

#include "core/text/globalization.h"
#include "engine/widgets/label_widget.h"
#include "ui/localization/localization_pack.h"
#include "ui/tweens/tween_util.h"

namespace Tarvo {

TweenLabelCounter& TweenLabelCounter::Begin(SceneObject& go, float duration, int from, int to) {
    auto& counter = WidgetTweener::Begin<TweenLabelCounter>(go, duration);
    // The count moves to `from` before an instant run can finish, so `OnUpdate` compares the end
    // with this start and not with the number of an earlier run.
    counter.from = counter.currentCount_ = from;
    counter.to = to;
    counter.FinishIfInstant();
    return counter;
}

TweenLabelCounter& TweenLabelCounter::Begin(SceneObject& go, float duration, int to) {
    const auto* counter = go.Get<TweenLabelCounter>();
    return Begin(go, duration, counter ? counter->currentCount_ : 0, to);
}

void TweenLabelCounter::SetValue(int v, bool withTween) {
    if (withTween) {
        Begin(object(), useDynamicDuration ? DynamicDuration(v) : duration, currentCount_, v);
        return;
    }
    SetTweenFactor(1);
    // With both ends at `v`, `CountAt` gives `v` for whatever factor comes later.
    from = to = currentCount_ = v;
}

void TweenLabelCounter::SetValue(int start, int end, bool withTween) {
    SetValue(start, false);
    // The first call has set the count to `start`, which is where this run begins.
    SetValue(end, withTween);
}

void TweenLabelCounter::IncrCount(float amount) {
    if (tweenFactor() < 1) SetTweenFactor(tweenFactor() + amountPerDelta() * amount);
}

void TweenLabelCounter::UpdateLabel() {
    if (!uiLabel) uiLabel = object().Get<LabelWidget>();
    if (!uiLabel) return;
    const std::string number = formatN0 ? GlobalizationExtension::ToStringC(currentCount_, "N0")
                                        : std::to_string(currentCount_);
    uiLabel->SetText(format.empty() ? number : LocalizationPack::Fill(format, number));
}

void TweenLabelCounter::OnUpdate(float factor, bool /*isFinished*/) {
    const int previous = std::exchange(currentCount_, CountAt(factor));
    UpdateLabel();
    if (currentCount_ != previous) onChange.Execute();
}

// A float cannot hold every large count, so only the way covered so far passes through one.
int TweenLabelCounter::CountAt(float factor) const {
    if (factor == 1) return to;
    const auto way = static_cast<float>(double(to) - from);
    // Rounding up makes a count upwards run ahead and one downwards lag: at factor 0.25, 0 to 10
    // gives 3, and 10 to 0 gives 8.
    const double count = from + double(std::ceil(way * factor));
    // Keeps the number between the two ends, whichever is larger, when an ease overshoots.
    return static_cast<int>(std::clamp<double>(count, std::min(from, to), std::max(from, to)));
}

float TweenLabelCounter::DynamicDuration(int target) const {
    // The difference of two ints can exceed an int, hence the 64 bits.
    const std::int64_t change = std::abs(std::int64_t{target} - currentCount_);
    // Only whole steps count, and an increment below 1 makes one step instead of a division by
    // zero. With 10 per step, a change of 25 is 2 steps, or 0.16 seconds by default, which the
    // default minimum raises to 0.3.
    const std::int64_t steps = incrPerStep >= 1 ? change / incrPerStep : 1;
    return TweenUtil::LimitDuration(float(steps) * stepDuration, durationMin, durationMax);
}

}  // namespace Tarvo

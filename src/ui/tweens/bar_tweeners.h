#pragma once

#include <algorithm>
#include <cmath>

#include "engine/widgets/bars/slider.h"
#include "engine/widgets/tweeners/widget_tweener.h"

namespace Tarvo {

/// Takes the value of a `Bar` from `from` to `to`. It jumps to its end when it is switched off, so
/// a hidden screen never resumes a half-run bar. `Kind` is the derived class.
template <class Kind, class Bar>
class BarTweener : public WidgetTweener {
public:
    float from = 0;
    float to = 0;
    /// The bar on the same object when empty. It is set to `from` when the tweener is created.
    Ref<Bar> slider;

    /// Restarts the tweener on the bar's object from the bar's value. A duration of 0 or less shows
    /// the end at once.
    static Kind& Begin(Bar& bar, float duration, float to) {
        Kind& tweener = BeginOn(bar.object(), duration, to);
        tweener.slider = bar;
        tweener.from = bar.value();
        tweener.FinishIfInstant();
        return tweener;
    }

    /// Runs at `speed` a second, for at most `maxDuration`. A negative speed shows the end at once.
    static Kind& Begin(Bar& bar, float to, float speed, float maxDuration) {
        if (speed < 0) return Begin(bar, 0, to);
        Kind& tweener = Begin(bar, 1, to);
        const float needed = speed > 0 ? std::abs(to - tweener.from) / speed : maxDuration;
        tweener.duration = std::max(SHORTEST_RUN, std::min(needed, maxDuration));
        return tweener;
    }

    /// The bar's value. Setting it sets the tween factor too.
    float value() const { return slider->value(); }
    void SetValue(float value) {
        SetTweenFactor(value);
        slider->SetValue(value);
    }

protected:
    static Kind& BeginOn(SceneObject& go, float duration, float to) {
        Kind& tweener = WidgetTweener::Begin<Kind>(go, duration);
        tweener.FindBar();
        tweener.to = to;
        return tweener;
    }

    void OnCreated() override {
        FindBar();
        if (slider) slider->SetValue(from);
    }

    void OnUpdate(float factor, bool /*isFinished*/) override {
        if (slider) slider->SetValue(Interpolate(from, to, std::clamp(factor, 0.0f, 1.0f)));
    }

    void OnDisabled() override {
        Sample(1, true);
        SetEnabled(false);
        WidgetTweener::OnDisabled();
    }

private:
    static constexpr float SHORTEST_RUN = 0.1f;

    void FindBar() {
        if (!slider) slider = object().template Get<Bar>();
    }
};

/// Tweens a progress bar.
class TweenProgressBar : public BarTweener<TweenProgressBar, ProgressBar> {
public:
    using BarTweener::Begin;

    /// Restarts the tweener on `go` with the bar, and the tween factor with it, at `from`: a bar
    /// that sets out from further along has less of its run left.
    static TweenProgressBar& Begin(SceneObject& go, float duration, float from, float to) {
        TweenProgressBar& tweener = BeginOn(go, duration, to);
        tweener.from = from;
        tweener.SetValue(from);
        tweener.FinishIfInstant();
        return tweener;
    }

    static TweenProgressBar& Begin(SceneObject& go, float duration, float to) {
        return Begin(go, duration, BeginOn(go, duration, to).value(), to);
    }
};

/// Tweens a slider.
class TweenSlider : public BarTweener<TweenSlider, Slider> {};

}  // namespace Tarvo

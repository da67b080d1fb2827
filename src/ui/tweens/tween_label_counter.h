#pragma once

#include <string>

#include "engine/widgets/tweeners/widget_tweener.h"

namespace Tarvo {

class LabelWidget;

/// Makes a label count from one whole number to another.
class TweenLabelCounter : public WidgetTweener {
public:
    int from = 0;
    int to = 0;
    /// The label on the same object when empty.
    Ref<LabelWidget> uiLabel;
    /// Optional: a format with the placeholder {0}, or the key of one.
    std::string format;
    /// Whether the digits are grouped.
    bool formatN0 = false;

    /// Whether `SetValue` takes `stepDuration` for every `incrPerStep` of the change, within the
    /// two bounds. A bound of 0 or less is none.
    bool useDynamicDuration = false;
    float stepDuration = 0.08f;
    int incrPerStep = 1;
    float durationMin = 0.3f;
    float durationMax = 0.8f;

    /// Runs whenever a step changes the number.
    WidgetCallbackList onChange;

    /// Restarts the object's counter. A duration of 0 or less shows the end at once.
    static TweenLabelCounter& Begin(SceneObject& go, float duration, int from, int to);
    /// Counts on from the number that is shown.
    static TweenLabelCounter& Begin(SceneObject& go, float duration, int to);

    int currentCount() const { return currentCount_; }
    /// The tween factor.
    float value() const { return tweenFactor(); }

    /// Counts to `v`. Without a tween it only takes the number, and the label is not written.
    void SetValue(int v, bool withTween);
    void SetValue(int start, int end, bool withTween);

    /// Skips `amount` seconds of the run.
    void IncrCount(float amount);

    void UpdateLabel();

protected:
    void OnCreated() override { currentCount_ = from; }
    void OnUpdate(float factor, bool isFinished) override;

private:
    int CountAt(float factor) const;
    float DynamicDuration(int target) const;

    int currentCount_ = 0;
};

}  // namespace Tarvo

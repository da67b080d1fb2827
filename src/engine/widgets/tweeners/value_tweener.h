#pragma once

#include "engine/widgets/tweeners/widget_tweener.h"

namespace Tarvo {

/// A tweener that takes one value of its object from `from` to `to`. `Kind` is the derived class.
template <class Kind, class Value>
class ValueTweener : public WidgetTweener {
public:
    Value from;
    Value to;

    /// Restarts the object's tweener of this kind from the current value, as `WidgetTweener::Begin`
    /// does. A duration of 0 or less shows `end` at once.
    static Kind& Begin(SceneObject& object, float duration, Value end, float delay = 0) {
        Kind& tweener = WidgetTweener::Begin<Kind>(object, duration, delay);
        tweener.from = tweener.value();
        tweener.to = end;
        tweener.FinishIfInstant();
        return tweener;
    }

    virtual Value value() const = 0;
    virtual void SetValue(Value value) = 0;

protected:
    explicit ValueTweener(Value rest) : from(rest), to(rest) {}

    void OnUpdate(float factor, bool /*isFinished*/) override {
        SetValue(Interpolate(from, to, factor));
    }
};

}  // namespace Tarvo

#pragma once

#include <optional>

#include "engine/widgets/tweeners/transform_tweeners.h"

namespace Tarvo {

/// Tweens one number; the derived kinds make that a coordinate of the object's position.
class TweenPositionProp : public WidgetTweener {
public:
    float from = 0;
    float to = 0;
    bool worldSpace = false;

    virtual float value() const { return value_; }
    virtual void SetValue(float value) { value_ = value; }

    void SetStartToCurrentValue() { from = value(); }
    void SetEndToCurrentValue() { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

protected:
    void OnUpdate(float factor, bool /*isFinished*/) override {
        SetValue(Interpolate(from, to, factor));
    }

private:
    float value_ = 0;
};

/// Tweens the coordinate with the index `AXIS`. In local space an anchored rect takes its anchors
/// along.
template <int AXIS>
class TweenPositionAxis : public TweenPositionProp {
public:
    /// Restarts the object's tweener from where it stands, in the space that it used before unless
    /// one is given. A duration of 0 or less shows the end at once.
    static TweenPositionAxis& Begin(SceneObject& go, float duration, float pos,
                                    std::optional<bool> inWorldSpace = std::nullopt) {
        auto& tweener = WidgetTweener::Begin<TweenPositionAxis>(go, duration);
        tweener.worldSpace = inWorldSpace.value_or(tweener.worldSpace);
        tweener.SetStartToCurrentValue();
        tweener.to = pos;
        tweener.FinishIfInstant();
        return tweener;
    }

    float value() const override { return Position()[AXIS]; }

    void SetValue(float value) override {
        Vec3 position = Position();
        position[AXIS] = value;
        if (worldSpace) return transform().SetPosition(position);
        SetLocalPositionWithAnchors(object(), position);
    }

private:
    Vec3 Position() const {
        return worldSpace ? transform().position() : transform().localPosition();
    }
};

using TweenPositionX = TweenPositionAxis<0>;
using TweenPositionY = TweenPositionAxis<1>;

}  // namespace Tarvo

#pragma once

#include "engine/widgets/tweeners/value_tweener.h"

namespace Tarvo {

/// Moves the object, and the anchors of a rect on it, which would otherwise pull it back.
void SetLocalPositionWithAnchors(SceneObject& object, Vec3 position);

/// Moves its object. In local space, an anchored widget or panel takes its anchors along.
class TweenPosition final : public ValueTweener<TweenPosition, Vec3> {
public:
    bool worldSpace = false;

    TweenPosition() : ValueTweener(Vec3(0)) {}

    Vec3 value() const override;
    void SetValue(Vec3 position) override;
};

/// Changes its object's local scale.
class TweenScale final : public ValueTweener<TweenScale, Vec3> {
public:
    TweenScale() : ValueTweener(Vec3(1)) {}

    Vec3 value() const override { return transform().localScale(); }
    void SetValue(Vec3 scale) override { transform().SetLocalScale(scale); }
};

/// Turns its object between two sets of local Euler angles, so 0 to 360 is a whole turn.
class TweenRotation final : public ValueTweener<TweenRotation, Vec3> {
public:
    TweenRotation() : ValueTweener(Vec3(0)) {}

    Vec3 value() const override { return transform().localEulerAngles(); }
    void SetValue(Vec3 degrees) override { transform().SetLocalEulerAngles(degrees); }
};

}  // namespace Tarvo

#pragma once

#include "engine/animation/object_color.h"
#include "engine/widgets/tweeners/value_tweener.h"

namespace Tarvo {

/// Fades its object's widget, panel or renderer.
class TweenAlpha final : public ValueTweener<TweenAlpha, float> {
public:
    TweenAlpha() : ValueTweener(1) {}

    float value() const override { return ObjectColor::Get(object()).a; }
    void SetValue(float alpha) override {
        ObjectColor::Set(object(), ObjectColor::Get(object()).WithAlpha(alpha));
    }
};

/// Changes the colour, alpha included, of its object's widget or renderer.
class TweenColor final : public ValueTweener<TweenColor, Color> {
public:
    TweenColor() : ValueTweener(Colors::WHITE) {}

    Color value() const override { return ObjectColor::Get(object()); }
    void SetValue(Color color) override { ObjectColor::Set(object(), color); }
};

}  // namespace Tarvo

#include "content/theme/motions.h"

#include "engine/widgets/tweeners/color_tweeners.h"
#include "engine/widgets/tweeners/transform_tweeners.h"

namespace Tarvo::Motions {
namespace {

/// Fades its object in from nothing over that long, as a dialog's pop steps.
TweenAlpha& AddFadeIn(SceneObject& object, float seconds) {
    auto& fade = object.Add<TweenAlpha>();
    fade.from = 0;
    fade.to = 1;
    fade.duration = seconds;
    fade.stepsEvenly = true;
    return fade;
}

template <class Tweener>
void Swing(SceneObject& object, Vec3 from, Vec3 to, float seconds) {
    auto& tweener = object.Add<Tweener>();
    tweener.from = from;
    tweener.to = to;
    tweener.duration = seconds;
    tweener.ease = Ease::InOutSine;
    tweener.style = WidgetTweener::Style::PingPong;
}

}  // namespace

void Pulse(SceneObject& object, float amount, float seconds) {
    const Vec3 rest = object.transform().localScale();
    Swing<TweenScale>(object, rest, rest * (1 + amount), seconds);
}

void Bob(SceneObject& object, float height, float seconds) {
    const Vec3 rest = object.transform().localPosition();
    Swing<TweenPosition>(object, rest, rest + Vec3(0, height, 0), seconds);
}

void Sway(SceneObject& object, float degrees, float seconds) {
    Swing<TweenRotation>(object, {0, 0, -degrees}, {0, 0, degrees}, seconds);
}

void PopIn(SceneObject& object, float from, float delay) {
    auto& tweener = object.Add<TweenScale>();
    tweener.to = object.transform().localScale();
    tweener.from = tweener.to * from;
    tweener.duration = 0.28F;
    tweener.delay = delay;
    tweener.ease = Ease::OutBack;
    // As a dialog's own pop, so that a long frame slows it rather than making it jump.
    tweener.stepsEvenly = true;
    if (from > 0) return;
    // What grows from nothing fades in with it, rather than showing whole in its first picture.
    AddFadeIn(object, tweener.duration).delay = delay;
}

void Spin(SceneObject& object, float secondsPerTurn) {
    auto& tweener = object.Add<TweenRotation>();
    tweener.to = {0, 0, -360};
    tweener.duration = secondsPerTurn;
    tweener.style = WidgetTweener::Style::Loop;
}

TweenAlpha& FadeIn(SceneObject& object) {
    TweenAlpha& fade = AddFadeIn(object, POP_SECONDS);
    fade.SetEnabled(false);
    return fade;
}

}  // namespace Tarvo::Motions

/*
 * Builds tweens that write a widget's color or alpha, a bar's value or a transform's pose at each
 * step. Alpha and bar value are tweened directly, from getter to setter. Color and rotation have
 * no single number to run, so a share or an angle is tweened instead, and a lambda works out the
 * result from the state captured at the call.
 */
#include "ui/tweens/tween_extension.h"

#include "engine/tween/tweens.h"
#include "engine/widgets/bars/progress_bar.h"
#include "engine/widgets/widget.h"
#include "scene/objects/transform_extension.h"

namespace Tarvo::TweenExtension {

Tween TweenWidgetColor(Widget& widget, Color endValue, float duration) {
    const auto apply = [&widget, start = widget.color, endValue](float share) {
        widget.color = Interpolate(start, endValue, share);
    };
    return Tweens::Float(0, 1, duration, {&widget, apply}).SetTarget(widget);
}

Tween TweenWidgetAlpha(Widget& widget, float endValue, float duration) {
    return Tweens::Float(widget.alpha(), endValue, duration, {&widget, &Widget::SetAlpha})
        .SetTarget(widget);
}

Tween TweenBarValue(ProgressBar& bar, float endValue, float duration) {
    return Tweens::Float(bar.value(), endValue, duration, {&bar, &ProgressBar::SetValue})
        .SetTarget(bar);
}

Tween TweenRotateAround(Transform& target, Vec3 pivot, Vec3 axis, float degree, float duration,
                        bool checkLast) {
    const auto apply = [&target, pivot, axis, arm = target.position() - pivot,
                        rotation = target.rotation()](float angle) {
        // A zero axis has no direction, and normalizing it would put NaN into the position and
        // rotation.
        if (axis == Vec3(0)) return;
        const Quat turn = glm::angleAxis(glm::radians(angle), glm::normalize(axis));
        // The whole angle so far is applied to the captured arm, so rounding errors do not add up
        // over the steps.
        target.SetPosition(pivot + turn * arm);
        target.SetRotation(turn * rotation);
    };
    Tween tween = Tweens::Float(0, degree, duration, {&target, apply}).SetTarget(target);
    if (checkLast) tween.OnComplete({&target, [&target] { TransformExtension::Flush(target); }});
    return tween;
}

}  // namespace Tarvo::TweenExtension

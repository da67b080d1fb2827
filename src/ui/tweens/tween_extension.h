#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/tween/tween.h"

namespace Tarvo {

class ProgressBar;
class Transform;
class Widget;

/// Tweens of the tween engine on widgets. Each starts from the value at the call and ends early
/// when its target is destroyed.
namespace TweenExtension {

Tween TweenWidgetColor(Widget& widget, Color endValue, float duration);
Tween TweenWidgetAlpha(Widget& widget, float endValue, float duration);
Tween TweenBarValue(ProgressBar& bar, float endValue, float duration);

/// Turns `target` about the world point `pivot`. With `checkLast` its object is switched off and on
/// again at the end, by the tween's completion callback.
Tween TweenRotateAround(Transform& target, Vec3 pivot, Vec3 axis, float degree, float duration,
                        bool checkLast = false);

}  // namespace TweenExtension
}  // namespace Tarvo

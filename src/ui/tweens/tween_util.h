#pragma once

#include "engine/tween/tween.h"

/// Shortcuts on the tween engine.
namespace Tarvo::TweenUtil {

/// Takes the engine's time scale to `timeScale`.
Tween TweenTimeScale(float timeScale, float duration);

/// Calls `func` after `delay` seconds, whatever the time scale. Killing the tween cancels it.
Tween DelayCall(float delay, Action func);
inline Tween DelayedCall(float delay, Action func) {
    return DelayCall(delay, std::move(func));
}

/// Between an ease and its number from 1 to 30. Everything else is 0 and `Ease::Linear`.
int ConvertEaseType(Ease ease);
Ease ConvertEaseType(int easeType);

/// Raises `seconds` to `min`, then lowers it to `max`. A bound of 0 or less is none.
float LimitDuration(float seconds, float min, float max);

}  // namespace Tarvo::TweenUtil

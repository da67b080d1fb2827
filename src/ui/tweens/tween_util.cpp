/*
 * Wraps the tween engine for changes of the time scale and delayed calls, both on unscaled time,
 * and converts eases and limits durations.
 */
#include "ui/tweens/tween_util.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/tween/tweens.h"

namespace Tarvo::TweenUtil {

// On scaled time a tween towards 0 would never end, and one from 0 never start.
Tween TweenTimeScale(float timeScale, float duration) {
    return Tweens::Float(Time::scale(), timeScale, duration, &Time::SetScale).IgnoreTimeScale();
}

Tween DelayCall(float delay, Action func) {
    return Tweens::DelayedCall(delay, std::move(func)).IgnoreTimeScale();
}

int ConvertEaseType(Ease ease) {
    // The number is one below the enumerator's value, so an ease with the value 6 becomes 5.
    return ease >= Ease::InSine && ease <= Ease::InOutBounce ? static_cast<int>(ease) - 1 : 0;
}

Ease ConvertEaseType(int easeType) {
    const bool isKnown = easeType >= 1 && easeType <= ConvertEaseType(Ease::InOutBounce);
    return isKnown ? static_cast<Ease>(easeType + 1) : Ease::Linear;
}

float LimitDuration(float seconds, float min, float max) {
    if (min > 0) seconds = std::max(seconds, min);
    // The upper bound comes last and wins over a larger lower one: 1 second with the bounds 3 and
    // 2 gives 2.
    return max > 0 ? std::min(seconds, max) : seconds;
}

}  // namespace Tarvo::TweenUtil

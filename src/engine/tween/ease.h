#pragma once

namespace Tarvo {

/// The shape of a motion. `In` starts slowly, `Out` ends slowly; `Elastic` and `Back` overshoot.
/// The numbers are fixed: `TweenUtil::ConvertEaseType` counts on them.
enum class Ease {
    // clang-format off
    Linear = 1,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on

    /// Stays at the start and jumps to the end when the time is up.
    Step,
};

/// A motion this close to its end has ended. Rounding would otherwise add a frame to those that
/// last a whole number of frames.
inline constexpr float END_TOLERANCE = 1e-5F;

/// The share of the way that is done at `progress`: exactly 0 up to 0 and exactly 1 from 1 on.
float Eased(Ease ease, float progress);

/// The bare formula behind `Eased`: it goes on outside 0 to 1 and may miss the ends by a little.
float EaseFormula(Ease ease, float progress);

/// The value `share` of the way from `from` to `to`, unclamped and exact at both ends.
template <class T>
T Interpolate(const T& from, const T& to, float share) {
    return share == 1 ? to : from + (to - from) * share;
}

}  // namespace Tarvo

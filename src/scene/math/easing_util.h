#pragma once

#include "engine/math/vector.h"
#include "engine/tween/ease.h"

/// Easing curves, each called as `Curve(t, b, c, d)`: the elapsed time, the start value, the total
/// change and the duration. Unlike the tween engine's eases they extrapolate outside the duration,
/// and the exponential ones miss their slow end by 1/1024.
namespace Tarvo::EasingUtil {

inline constexpr float PI_HALF = 1.5707964f;

/// A curve that has a counterpart among the tween engine's eases.
struct SimpleCurve {
    Ease shape;
    float operator()(float t, float b, float c, float d) const;
};

/// One curve for the first half of the way and another for the second.
struct JoinedCurve {
    SimpleCurve first;
    SimpleCurve second;
    float operator()(float t, float b, float c, float d) const;
};

// The curves keep the names that callers know them by.
// NOLINTBEGIN(readability-identifier-naming)
inline constexpr SimpleCurve Linear{Ease::Linear};

inline constexpr SimpleCurve SineIn{Ease::InSine};
inline constexpr SimpleCurve SineOut{Ease::OutSine};
inline constexpr SimpleCurve SineInOut{Ease::InOutSine};
inline constexpr JoinedCurve SineOutIn{SineOut, SineIn};

inline constexpr SimpleCurve QuadIn{Ease::InQuad};
inline constexpr SimpleCurve QuadOut{Ease::OutQuad};
inline constexpr SimpleCurve QuadInOut{Ease::InOutQuad};
inline constexpr JoinedCurve QuadOutIn{QuadOut, QuadIn};

inline constexpr SimpleCurve CubicIn{Ease::InCubic};
inline constexpr SimpleCurve CubicOut{Ease::OutCubic};
inline constexpr SimpleCurve CubicInOut{Ease::InOutCubic};
inline constexpr JoinedCurve CubicOutIn{CubicOut, CubicIn};

inline constexpr SimpleCurve QuartIn{Ease::InQuart};
inline constexpr SimpleCurve QuartOut{Ease::OutQuart};
inline constexpr SimpleCurve QuartInOut{Ease::InOutQuart};
inline constexpr JoinedCurve QuartOutIn{QuartOut, QuartIn};

inline constexpr SimpleCurve QuintIn{Ease::InQuint};
inline constexpr SimpleCurve QuintOut{Ease::OutQuint};
inline constexpr SimpleCurve QuintInOut{Ease::InOutQuint};
inline constexpr JoinedCurve QuintOutIn{QuintOut, QuintIn};

inline constexpr SimpleCurve ExpoIn{Ease::InExpo};
inline constexpr SimpleCurve ExpoOut{Ease::OutExpo};
inline constexpr SimpleCurve ExpoInOut{Ease::InOutExpo};
inline constexpr JoinedCurve ExpoOutIn{ExpoOut, ExpoIn};

inline constexpr SimpleCurve CircIn{Ease::InCirc};
inline constexpr SimpleCurve CircOut{Ease::OutCirc};
inline constexpr SimpleCurve CircInOut{Ease::InOutCirc};
inline constexpr JoinedCurve CircOutIn{CircOut, CircIn};

inline constexpr SimpleCurve BackIn{Ease::InBack};
inline constexpr SimpleCurve BackOut{Ease::OutBack};
inline constexpr SimpleCurve BackInOut{Ease::InOutBack};
inline constexpr JoinedCurve BackOutIn{BackOut, BackIn};

inline constexpr SimpleCurve BounceIn{Ease::InBounce};
inline constexpr SimpleCurve BounceOut{Ease::OutBounce};
inline constexpr SimpleCurve BounceInOut{Ease::InOutBounce};
inline constexpr JoinedCurve BounceOutIn{BounceOut, BounceIn};

inline constexpr SimpleCurve ElasticIn{Ease::InElastic};
inline constexpr SimpleCurve ElasticOut{Ease::OutElastic};
inline constexpr SimpleCurve ElasticInOut{Ease::InOutElastic};
inline constexpr JoinedCurve ElasticOutIn{ElasticOut, ElasticIn};
// NOLINTEND(readability-identifier-naming)

/// A factor that starts and ends at 1 and swings round it with the fading amplitude `c`.
float Punch(float t, float b, float c, float d);

/// The share of the remaining way that a spring covers in `deltaTime`, in whole milliseconds.
float SpringLerp(float strength, float deltaTime);
float SpringLerp(float from, float to, float strength, float deltaTime);
Vec3 SpringLerp(Vec3 from, Vec3 to, float strength, float deltaTime);
Quat SpringLerp(Quat from, Quat to, float strength, float deltaTime);

/// The point at `t` of the quadratic curve from `p1` to `p2`.
Vec3 Bezier2(Vec3 p1, Vec3 p2, Vec3 c1, float t);

/// The point at `t` of the cubic curve from `p1` to `p2`; `c1` is the control point next to `p1`.
Vec3 Bezier3(Vec3 p1, Vec3 p2, Vec3 c1, Vec3 c2, float t);

}  // namespace Tarvo::EasingUtil

/*
 * Evaluates easing curves, frame-rate independent spring steps and Bezier points. A curve call
 * turns time into a fraction of the duration, Share maps that to a fraction of the change, and the
 * curve scales and offsets it. The sine shapes and Punch read their sines from the SinLookup
 * table.
 */
#include "scene/math/easing_util.h"

#include <algorithm>
#include <cmath>

#include "engine/math/rounding.h"
#include "scene/math/sin_lookup.h"

namespace Tarvo::EasingUtil {
namespace {

constexpr float PI = 2 * PI_HALF;
constexpr float PUNCH_PERIOD = 0.3f;

// Squeezed into half the time, these two swing wider and slower to look like their one-way forms.
float HalfBack(float u) {
    // The factors differ by 1, so the result at 1 is exactly 1 and the mirrored halves meet.
    return u * u * (3.5949094f * u - 2.5949094f);
}

float HalfElastic(float u) {
    return std::exp2(10 * (u - 1)) * std::cos((u - 1) * 2 * PI / 0.45f);
}

float Mirrored(float (*half)(float), float u) {
    return u < 0.5f ? half(2 * u) / 2 : 1 - half(2 - 2 * u) / 2;
}

float Share(Ease shape, float u) {
    switch (shape) {
        case Ease::InSine: return 1 - SinLookup::CosWithRadian(u * PI_HALF);
        case Ease::OutSine: return SinLookup::SinWithRadian(u * PI_HALF);
        case Ease::InOutSine: return (1 - SinLookup::CosWithRadian(u * PI)) / 2;
        case Ease::InOutBack: return Mirrored(HalfBack, u);
        // HalfElastic isn't quite 0 at 0, so the end is pinned to 1.
        case Ease::InOutElastic: return u == 1 ? 1 : Mirrored(HalfElastic, u);
        case Ease::OutElastic: return u == 1 ? 1 : EaseFormula(shape, u);
        default: return EaseFormula(shape, u);
    }
}

}  // namespace

float SimpleCurve::operator()(float t, float b, float c, float d) const {
    return b + c * Share(shape, t / d);
}

float JoinedCurve::operator()(float t, float b, float c, float d) const {
    // With d = 2 and t = 1.5, the second curve runs at time 1, halfway through its own course.
    return t < d / 2 ? first(2 * t, b, c / 2, d) : second(2 * t - d, b + c / 2, c / 2, d);
}

float Punch(float t, float /*b*/, float c, float d) {
    const float u = t / d;
    // At the end the sine isn't 0, so without this a small offset would remain.
    if (u == 0 || u == 1) return 1;
    return std::exp2(-10 * u) * c * SinLookup::SinWithRadian(2 * PI * u / PUNCH_PERIOD) + 1;
}

float SpringLerp(float strength, float deltaTime) {
    const int milliseconds = std::max(RoundToInt(deltaTime * 1000), 0);
    const double sharePerMillisecond = std::clamp(strength * 0.001f, 0.0f, 1.0f);
    // Compounds the share for each millisecond, so splitting a time into whole-millisecond frames
    // doesn't change the total. Strength 10 over 16 ms gives 1 - 0.99^16, about 0.149.
    return static_cast<float>(1 - std::pow(1 - sharePerMillisecond, milliseconds));
}

float SpringLerp(float from, float to, float strength, float deltaTime) {
    return Interpolate(from, to, SpringLerp(strength, deltaTime));
}

Vec3 SpringLerp(Vec3 from, Vec3 to, float strength, float deltaTime) {
    return Interpolate(from, to, SpringLerp(strength, deltaTime));
}

Quat SpringLerp(Quat from, Quat to, float strength, float deltaTime) {
    return glm::slerp(from, to, SpringLerp(strength, deltaTime));
}

Vec3 Bezier2(Vec3 p1, Vec3 p2, Vec3 c1, float t) {
    return (1 - t) * (1 - t) * p1 + 2 * t * (1 - t) * c1 + t * t * p2;
}

Vec3 Bezier3(Vec3 p1, Vec3 p2, Vec3 c1, Vec3 c2, float t) {
    // Blends two overlapping quadratic curves, which together form the cubic.
    return glm::mix(Bezier2(p1, c2, c1, t), Bezier2(c1, p2, c2, t), t);
}

}  // namespace Tarvo::EasingUtil

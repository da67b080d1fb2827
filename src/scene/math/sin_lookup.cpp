/*
 * Looks sines up in a table for a quarter of the circle. Each call folds its angle into one turn,
 * mirrors it into 0 to 90 degrees and restores the sign; the radian forms convert to degrees
 * first.
 */
#include "scene/math/sin_lookup.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Tarvo::SinLookup {
namespace {

constexpr float DEGREES_PER_RADIAN = 57.29578f;
constexpr int STEPS_PER_DEGREE = 100;

using QuarterWave = std::array<float, 90 * STEPS_PER_DEGREE + 1>;

// Holds 9001 entries, since both 0 and 90 degrees are included.
QuarterWave BuildQuarterWave() {
    QuarterWave table;
    for (std::size_t step = 0; step < table.size(); ++step) {
        const double radians = double(step) / STEPS_PER_DEGREE * std::numbers::pi / 180;
        table[step] = static_cast<float>(std::floor(std::sin(radians) * 1e6) / 1e6);
    }
    return table;
}

/// The sine of an angle from 0 to 90 degrees.
float Entry(float degrees) {
    static const QuarterWave SIN90 = BuildQuarterWave();
    // Converting NaN to an index would be undefined; infinite angles arrive here as NaN too, from
    // fmod.
    if (std::isnan(degrees)) return degrees;
    // The nearest step, a half going up; the folded angle is never negative.
    return SIN90[static_cast<std::size_t>(std::floor(degrees * STEPS_PER_DEGREE + 0.5f))];
}

/// The same direction from 0 to 360 degrees.
float Fold(float degrees) {
    const float folded = std::fmod(degrees + 720, 360.0f);
    // The added 720 covers angles down to -720. Below that the remainder can be negative: -750
    // gives -30, then 330.
    return folded < 0 ? folded + 360 : folded;
}

}  // namespace

float Sin(float deg) {
    const float a = Fold(deg);
    // Sin(200) becomes -Entry(20), and Cos(200) below becomes -Entry(70).
    if (a <= 90) return Entry(a);
    if (a <= 180) return Entry(180 - a);
    if (a <= 270) return -Entry(a - 180);
    return -Entry(360 - a);
}

float Cos(float deg) {
    const float a = Fold(deg);
    if (a <= 90) return Entry(90 - a);
    if (a <= 180) return -Entry(a - 90);
    if (a <= 270) return -Entry(270 - a);
    return Entry(a - 270);
}

float Tan(float deg) {
    float a = Fold(deg);
    if (const float whole = std::floor(a); whole == 90 || whole == 270) {
        // Cutting down to a whole step, where Entry would round to the nearest, makes 90.007 count
        // as 90, whose cosine is 0.
        a = std::floor(a * STEPS_PER_DEGREE) / STEPS_PER_DEGREE;
    }
    return Sin(a) / Cos(a);
}

float SinWithRadian(float radian) {
    return Sin(radian * DEGREES_PER_RADIAN);
}

float CosWithRadian(float radian) {
    return Cos(radian * DEGREES_PER_RADIAN);
}

float TanWithRadian(float radian) {
    return Tan(radian * DEGREES_PER_RADIAN);
}

}  // namespace Tarvo::SinLookup

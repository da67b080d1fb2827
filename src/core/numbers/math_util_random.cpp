/*
 * Draws numbers from two separate sources. The general draws go through the framework's generator,
 * with the ranges, choices and triangular shapes built on a few basic ones, so each draw moves
 * that shared sequence on. The seeded draws instead step a small state kept per engine, and
 * setting a seed also changes the unseeded calls that follow.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/numbers/math_util.h"
#include "engine/base/random.h"
#include "engine/engine.h"

namespace Tarvo::MathUtil {
namespace {

struct Series {
    int state = 6;
};

int& seriesState() {
    return EngineState<Series>().state;
}

Tarvo::Random& Generator() {
    return Tarvo::Random::Framework();
}

}  // namespace

float Random() {
    return Generator().Value();
}

int Random(int max) {
    return Generator().Range(0, max);
}

int RandomRange(int min, int max) {
    if (min == max) return min;
    const int64_t low = std::min(min, max);
    // Needs 64 bits, as the full `int` range has 2^32 values.
    const int64_t count = std::max(min, max) - low + 1;
    // The product is truncated before `low` is added. Truncating the sum would round negative
    // ranges towards zero: -3 plus 0.5 would become -2.
    return static_cast<int>(low + static_cast<int64_t>(Generator().DoubleValue() * count));
}

int RandomRange(int max) {
    return RandomRange(0, max);
}

int RandomRange(int min1, int max1, int min2, int max2) {
    // Draws over both ranges laid end to end, then shifts what passes the first. For 0 to 2 and 5
    // to 7 the draw is 0 to 4, where 3 becomes 6 and 4 becomes 7.
    const int value = min1 + RandomRange((max1 - min1) + (max2 - min2));
    return value <= max1 ? value : value + (min2 - max1);
}

float RandomRangeFloat(float min, float max) {
    return min == max ? min : Uniform(std::min(min, max), std::max(min, max));
}

float RandomRangeFloat(float max) {
    return RandomRangeFloat(0, max);
}

float RandomRangeFloat(float min1, float max1, float min2, float max2) {
    const float value = min1 + (max1 - min1 + max2 - min2) * Random();
    return value <= max1 ? value : min2 + (value - max1);
}

bool RandomBool() {
    return RandomRange(0, 1) == 1;
}

bool RandomBool(float prob) {
    // Without this, a draw of exactly 0 would pass the `<=` below for a probability of 0. It also
    // leaves the generator untouched.
    if (prob <= 0) return false;
    return Generator().DoubleValue() <= prob;
}

int RandomPN() {
    return RandomBool() ? 1 : -1;
}

int RandomChoice(std::span<const int> nums) {
    if (nums.empty()) throw std::out_of_range("There is no number to choose");
    return ListExtension::Choice(nums, Generator());
}

int RandomChoice(std::span<const int> weight, int max) {
    // Walks the weights until the draw is used up. With weights 1, 0, 2 and `max` 3, a draw of 0
    // picks index 0, and 1 to 3 pick index 2; the 3 never falls below zero and keeps the last
    // positive weight.
    int64_t remaining = RandomRange(0, max);
    int chosen = -1;
    for (int i = 0; i < std::ssize(weight); ++i) {
        if (weight[i] <= 0) continue;
        chosen = i;
        remaining -= weight[i];
        if (remaining < 0) break;
    }
    if (chosen < 0) throw std::out_of_range("No weight is positive");
    return chosen;
}

float Uniform(float min, float max) {
    return (max - min) * Random() + min;
}

float Triangular(float min, float max, float center) {
    return Triangular(Uniform(0, 1), min, max, center);
}

float Triangular(float p, float min, float max, float center) {
    // Splits at the peak's cumulative probability, where both formulas meet: for 0 to 1 with
    // center 0.25, a `p` of 0.25 gives 0.25 either way.
    if (p <= (center - min) / (max - min)) return min + std::sqrt((max - min) * (center - min) * p);
    return max - std::sqrt((max - min) * (max - center) * (1 - p));
}

int TriangularRandomRange(int min, int max, float center, float tmin, float tmax) {
    // `tmin`, `tmax` and `center` are fractions of the range, not results: from 1 to 4, a fraction
    // of 0.25 gives 1 + 0.25 * 4 = 2.
    const auto count = static_cast<float>(max - min + 1);
    return static_cast<int>(
        std::floor(Triangular(tmin, tmax, center) * count + static_cast<float>(min)));
}

int SeedRandomRange(int min, int max) {
    constexpr int MODULUS = 233280;
    // A linear congruential step, in 64 bits because a large seed would overflow `int`. State 6
    // becomes 105103, a fraction of about 0.45, so 0 to 9 yields 4.
    const int64_t next = (int64_t{seriesState()} * 9301 + 49297) % MODULUS;
    // A negative seed leaves a negative remainder, which this brings back into 0 to 233279.
    seriesState() = static_cast<int>((next + MODULUS) % MODULUS);
    const float fraction = static_cast<float>(seriesState()) / MODULUS;
    return min + static_cast<int>(std::floor(fraction * static_cast<float>(max - min + 1)));
}

int SeedRandomRange(int max) {
    return SeedRandomRange(0, max);
}

int SeedRandomRange(int min, int max, int seed) {
    seriesState() = seed;
    return SeedRandomRange(min, max);
}

}  // namespace Tarvo::MathUtil

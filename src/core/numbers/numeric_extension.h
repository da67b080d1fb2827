#pragma once

#include <string>

/// Tests, mappings and texts of numbers. Those of big integers are in big_integer.h.
namespace Tarvo::NumericExtension {

bool SafeEquals(float a, float b, float threshold = 0.001f);
bool Tolerance(float n, float other, float tolerance);

/// Both bounds are included.
template <class T>
constexpr bool Between(T n, T min, T max) {
    return min <= n && n <= max;
}

/// Maps linearly and does not clamp.
float MapRange(float n, float min1, float max1, float min2, float max2);
/// Rounds to the nearest, a half to even. An empty source range maps to `min2`.
int MapRange(int n, int min1, int max1, int min2, int max2);

/// The number with the user's group separators.
std::string FormatNumber(int n);

/// The nearest multiple of `to` towards zero; 0 when `to` is 0.
int RoundTo(int n, int to);

/// The suffix of 10 to the power `exp`: "", "K", "M", "B", "T", then "aa" to "cz". Throws
/// std::out_of_range beyond these.
std::string GetExponent(int exp);

}  // namespace Tarvo::NumericExtension

/*
 * Compares, maps, rounds and labels numbers without keeping state. The comparisons pass through to
 * the shared closeness test, and the integer mapping runs the float one and rounds its result.
 */
#include "core/numbers/numeric_extension.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "core/numbers/math_util.h"
#include "core/text/globalization.h"

namespace Tarvo::NumericExtension {

bool SafeEquals(float a, float b, float threshold) {
    return MathUtil::IsSame(a, b, threshold);
}

bool Tolerance(float n, float other, float tolerance) {
    return MathUtil::IsSame(n, other, tolerance);
}

float MapRange(float n, float min1, float max1, float min2, float max2) {
    return (n - min1) / (max1 - min1) * (max2 - min2) + min2;
}

int MapRange(int n, int min1, int max1, int min2, int max2) {
    // An empty source range would divide by zero and leave nothing valid to round.
    if (min1 == max1) return min2;
    const auto real = [](int value) { return static_cast<float>(value); };
    return static_cast<int>(
        std::lrint(MapRange(real(n), real(min1), real(max1), real(min2), real(max2))));
}

std::string FormatNumber(int n) {
    return GlobalizationExtension::ToStringC(n, "N0");
}

int RoundTo(int n, int to) {
    // The remainder takes the sign of `n`, so -17 by 5 gives -17 + 2 = -15. In 64 bits, the lowest
    // `int` by -1 does not overflow.
    return to == 0 ? 0 : n - static_cast<int>(int64_t{n} % to);
}

std::string GetExponent(int exp) {
    constexpr std::array NAMED = {"", "K", "M", "B", "T"};
    constexpr int LETTERS = 26;
    // Counts the thousands steps past "T": 15 gives 0 and "aa", 93 gives 26 and "ba".
    const int pair = exp / 3 - static_cast<int>(NAMED.size());
    // A negative step index wraps to a huge one, for which `at` throws.
    if (pair < 0) return NAMED.at(exp / 3);
    if (pair >= 3 * LETTERS) throw std::out_of_range("The magnitude has no suffix");
    return {static_cast<char>('a' + pair / LETTERS), static_cast<char>('a' + pair % LETTERS)};
}

}  // namespace Tarvo::NumericExtension

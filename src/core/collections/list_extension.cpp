/*
 * Computes basic statistics over spans of floats, leaving the input unchanged. The overloads
 * without a mean work it out first and pass it on.
 */
#include "core/collections/list_extension.h"

#include <cmath>
#include <numeric>

#include "engine/math/rounding.h"

namespace Tarvo::ListExtension {

// An empty span divides zero by zero and yields NaN.
float Mean(std::span<const float> values) {
    return std::accumulate(values.begin(), values.end(), 0.0f) / static_cast<float>(values.size());
}

// Picks an existing value and never averages two: for 7, 1, 5, 3 the index is 1 and the result 3.
// Only a copy is reordered, and just far enough to put the chosen value in place.
float Median(std::span<const float> values) {
    const int index = RoundToInt(static_cast<float>(values.size()) * 0.5F) - 1;
    if (index < 0) throw std::out_of_range("A median needs two values or more");
    std::vector<float> sorted(values.begin(), values.end());
    const auto chosen = sorted.begin() + index;
    std::ranges::nth_element(sorted, chosen);
    return *chosen;
}

float Variance(std::span<const float> values, float mean) {
    float sum = 0;
    for (const float value : values) sum += (mean - value) * (mean - value);
    // Divides by one less than the count, as for a sample: 1, 2, 3 give 2 / 2 = 1.
    return sum / static_cast<float>(std::ssize(values) - 1);
}

float Variance(std::span<const float> values) {
    return Variance(values, Mean(values));
}

float StdDev(std::span<const float> values, float mean) {
    return std::sqrt(Variance(values, mean));
}

float StdDev(std::span<const float> values) {
    return std::sqrt(Variance(values));
}

}  // namespace Tarvo::ListExtension

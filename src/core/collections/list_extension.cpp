#include "core/collections/list_extension.h"

#include <cmath>
#include <numeric>

namespace Tarvo::ListExtension {

float Mean(std::span<const float> values) {
    return std::accumulate(values.begin(), values.end(), 0.0f) / static_cast<float>(values.size());
}

float Median(std::span<const float> values) {
    if (values.empty()) throw std::out_of_range("An empty list has no median");
    std::vector<float> sorted(values.begin(), values.end());
    const auto middle = sorted.begin() + (std::ssize(sorted) - 1) / 2;
    std::ranges::nth_element(sorted, middle);
    return *middle;
}

float Variance(std::span<const float> values, float mean) {
    float sum = 0;
    for (const float value : values) sum += (mean - value) * (mean - value);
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

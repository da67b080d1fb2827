#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tarvo {

/// The nearest integer, a half going to the even one. What lies beyond the range gives its end, and
/// what is not a number gives 0.
inline int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    return static_cast<int>(
        std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

}  // namespace Tarvo

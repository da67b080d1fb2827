#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Tarvo {

/// A sum that stops at the ends of the range, so that a full purse never wraps into a debt.
constexpr int CappedSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace Tarvo

#include "storage/prefs/safe_values.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/numbers/math_util.h"
#include "core/text/number_text.h"

namespace Tarvo {
namespace {

/// Converts a whole number, leaving room for an offset and an increment. NaN gives 0.
int64_t ToUnits(double whole) {
    constexpr double LIMIT = 1e18;
    return std::isnan(whole) ? 0 : static_cast<int64_t>(std::clamp(whole, -LIMIT, LIMIT));
}

}  // namespace

int DrawMaskOffset() {
    return MathUtil::RandomRange(1'000, 1'000'000);
}

float SafeFloat::Get() const {
    return static_cast<float>(units_.Get()) / static_cast<float>(precision_);
}

float SafeFloat::Incr(float n) {
    if (queueIndex_ + 1 < queue_.size()) {
        queue_[++queueIndex_] = ToFixedPoint(n);
        units_.KeepOffset(Calc());
    } else {
        queue_[0] = std::accumulate(queue_.begin(), queue_.end(), int64_t{0});
        queue_[1] = ToFixedPoint(n);
        queueIndex_ = 1;
        units_.Set(Calc());
    }
    return slot_.Store(Get());
}

int64_t SafeFloat::Calc() const {
    return std::accumulate(queue_.begin(), queue_.begin() + queueIndex_ + 1, int64_t{0});
}

void SafeFloat::Hold(float n) {
    queue_ = {ToFixedPoint(n)};
    queueIndex_ = 0;
    units_.Set(queue_[0]);
}

void SafeFloat::SetPrecision(int precision) {
    const float value = Get();
    precision_ = precision;
    Reset(value);
}

int64_t SafeFloat::ToFixedPoint(float n) const {
    return ToUnits(std::nearbyint(static_cast<float>(precision_) * n));
}

double SafeDouble::Get() const {
    return static_cast<double>(thousandths_.Get()) / 1000;
}

double SafeDouble::Incr(double n) {
    Reset(Get() + n);
    return Get();
}

void SafeDouble::Hold(double n) {
    // Rounding by way of the stored text keeps memory and store alike where n lies near a half.
    thousandths_.Set(ToUnits(std::round(TryParse<double>(NumberText(n, "F3")).value_or(n) * 1000)));
}

}  // namespace Tarvo

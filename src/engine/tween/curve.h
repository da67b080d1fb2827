#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/tween/ease.h"

namespace Tarvo {

/// One point of a `Curve`. `ease` shapes the way from the previous key to this one.
template <class T>
struct CurveKey {
    float time = 0;
    T value{};
    Ease ease = Ease::Linear;
};

/// A value over time, given by keys: `{{0, 1}, {0.2f, 1.3f, Ease::OutQuad}, {0.5f, 1}}`.
/// It rests at its first value before the first key and at its last value after the last.
template <class T>
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<CurveKey<T>> keys) {
        for (const CurveKey<T>& key : keys) Add(key);
    }

    /// Of two keys at one time the later one holds from that time on, which makes a jump.
    void Add(const CurveKey<T>& key) { keys_.insert(FirstAfter(key.time), key); }

    const std::vector<CurveKey<T>>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }

    /// The value at `time`; `fallback` when there are no keys.
    T At(float time, const T& fallback = {}) const {
        if (keys_.empty()) return fallback;
        const auto next = FirstAfter(time);
        if (next == keys_.begin()) return next->value;
        const auto last = next - 1;
        if (next == keys_.end()) return last->value;
        const float progress = (time - last->time) / (next->time - last->time);
        return Interpolate(last->value, next->value, Eased(next->ease, progress));
    }

private:
    auto FirstAfter(float time) const {
        return std::ranges::upper_bound(keys_, time, {}, &CurveKey<T>::time);
    }

    std::vector<CurveKey<T>> keys_;
};

}  // namespace Tarvo

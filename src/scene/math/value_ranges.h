#pragma once

#include <type_traits>

#include "engine/base/random.h"

namespace Tarvo {

/// A span of numbers with a length.
template <class Number>
struct NumberSpan {
    Number start{};
    Number end{};

    Number length() const { return end - start; }

    /// Moves the end; the start stays.
    void SetLength(Number value) { end = start + value; }
};

using RangeFloat = NumberSpan<float>;
using RangeInt = NumberSpan<int>;

/// A setting that yields a new random number each time it is read. A float may be `max`; an
/// integer stays below it.
template <class Number>
struct RandomSpan {
    Number min{};
    Number max{};

    Number Get() const {
        if constexpr (std::is_floating_point_v<Number>) {
            return Random::Global().RangeInclusive(min, max);
        } else {
            return Random::Global().Range(min, max);
        }
    }
    operator Number() const { return Get(); }
};

using FloatRange = RandomSpan<float>;
using IntRange = RandomSpan<int>;

}  // namespace Tarvo

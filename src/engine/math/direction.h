#pragma once

#include "engine/math/vector.h"

namespace Tarvo {

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> DirectionOf(glm::vec<N, float> v) {
    const float length = glm::length(v);
    return length > 0.00001F ? v / length : glm::vec<N, float>(0);
}

}  // namespace Tarvo

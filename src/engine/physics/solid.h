#pragma once

#include "engine/math/vector.h"

namespace Tarvo {

/// A shape in the world: a box, which has no radius, or a ball, which has no half size.
struct Solid {
    Vec3 center;
    Quat rotation;
    Vec3 halfSize;
    float radius = 0;
};

/// Shapes that only touch overlap too.
bool Overlap(const Solid& a, const Solid& b);

}  // namespace Tarvo

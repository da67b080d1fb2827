#pragma once

#include <optional>
#include <vector>

#include "engine/math/vector.h"

namespace Tarvo {

/// A filled polygon, grown by a radius. With one corner it is a circle or a point.
struct Shape2D {
    std::vector<Vec2> corners;
    float radius = 0;
};

/// Where a moving shape first touches another.
struct Touch2D {
    float distance = 0;
    Vec2 point;
    /// Points out of the shape that was met.
    Vec2 normal;
};

/// Moves a shape without end along the unit vector `direction`. Shapes that overlap from the start
/// touch at distance 0, at the moving one's first corner and with the normal against the motion.
std::optional<Touch2D> Sweep(const Shape2D& moving, Vec2 direction, const Shape2D& target);

}  // namespace Tarvo

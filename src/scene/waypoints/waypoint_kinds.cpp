/*
 * Picks points inside a rotated ellipse and traces its outline, both through `PointAt`, which
 * places them round the waypoint.
 */
#include "scene/waypoints/waypoint_kinds.h"

#include <cmath>
#include <numbers>

#include "engine/base/random.h"

namespace Tarvo::Waypoints {

Vec3 RandomWaypoint::GenerateRandomPoint() const {
    const float turns = Random::Global().Value();
    // For values spread evenly from 0 to 1, the root spreads points evenly over the area: a
    // quarter of them fall within half the reach, which holds a quarter of the area.
    return PointAt(turns, std::sqrt(Random::Global().Value()));
}

std::vector<Vec3> RandomWaypoint::GetEllipsePoints() const {
    std::vector<Vec3> points(ELLIPSE_RESOLUTION + 1);
    UpdateEllipsePoints(points);
    return points;
}

void RandomWaypoint::UpdateEllipsePoints(std::span<Vec3> ellipsePoints) const {
    // The modulo makes the last point repeat the first and close the outline; a shorter span is
    // filled as far as it goes.
    for (int i = 0; i <= ELLIPSE_RESOLUTION && i < std::ssize(ellipsePoints); ++i) {
        ellipsePoints[i] = PointAt(float(i % ELLIPSE_RESOLUTION) / ELLIPSE_RESOLUTION, 1);
    }
}

Vec3 RandomWaypoint::PointAt(float turns, float reach) const {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec3 offset = Vec3(std::cos(angle) * radiusX, std::sin(angle) * radiusY, 0) * reach;
    return transform().position() + RotationFromEuler({0, 0, rotation}) * offset;
}

}  // namespace Tarvo::Waypoints

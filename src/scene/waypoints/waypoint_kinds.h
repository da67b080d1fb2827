#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace Tarvo::Waypoints {

/// Makes movers wait at the waypoint that carries it.
class DelayWaypoint final : public Component {
public:
    float duration = 0;
};

/// Makes movers aim at a random point of an ellipse round the waypoint that carries it.
class RandomWaypoint final : public Component {
public:
    static constexpr int ELLIPSE_RESOLUTION = 25;

    float radiusX = 0;
    float radiusY = 0;
    /// In degrees about z.
    float rotation = 0;

    Vec3 GenerateRandomPoint() const;

    /// The outline in the world, with its first point again at the end.
    std::vector<Vec3> GetEllipsePoints() const;
    /// Writes as much of the outline as fits.
    void UpdateEllipsePoints(std::span<Vec3> ellipsePoints) const;

private:
    /// `reach` is 0 in the middle and 1 on the outline.
    Vec3 PointAt(float turns, float reach) const;
};

}  // namespace Tarvo::Waypoints

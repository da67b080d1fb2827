#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace Tarvo {

/// A half-line. Distances along it count in lengths of `direction`.
struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// The points p with dot(normal, p) + distance = 0.
struct Plane {
    Vec3 normal{0, 1, 0};
    float distance = 0;

    /// How far along `ray` the plane lies; none when the ray is parallel or points away.
    std::optional<float> DistanceAlong(const Ray& ray) const {
        const float approach = glm::dot(ray.direction, normal);
        if (approach == 0) return std::nullopt;
        const float along = -(glm::dot(ray.origin, normal) + distance) / approach;
        return along > 0 ? std::optional(along) : std::nullopt;
    }
};

}  // namespace Tarvo

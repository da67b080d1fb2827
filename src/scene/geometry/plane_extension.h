#pragma once

#include <optional>

#include "engine/math/plane.h"

/// Meeting and projecting onto planes.
namespace Tarvo::PlaneExtension {

/// Where the ray meets the plane in front of its origin.
inline std::optional<Vec3> RayIntersectionPoint(const Plane& plane, const Ray& ray) {
    const auto distance = plane.DistanceAlong(ray);
    return distance ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}

/// `v` projected onto the plane through the origin; unchanged when the normal is zero.
inline Vec3 Flattened(Vec3 v, Vec3 planeNormal) {
    const float lengthSquared = glm::dot(planeNormal, planeNormal);
    return lengthSquared > 0 ? v - planeNormal * glm::dot(v, planeNormal) / lengthSquared : v;
}

inline Vec3 FlatX(Vec3 v) {
    return {0, v.y, v.z};
}
inline Vec3 FlatY(Vec3 v) {
    return {v.x, 0, v.z};
}
inline Vec3 FlatZ(Vec3 v) {
    return {v.x, v.y, 0};
}

}  // namespace Tarvo::PlaneExtension

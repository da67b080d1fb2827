#pragma once

#include "engine/math/vector.h"

/// Distances and hit tests in the plane; z is ignored. Shapes that only touch do not hit.
namespace Tarvo::CollisionUtil {

constexpr float Squared(float v) {
    return v * v;
}

constexpr float DistanceSqr(float x1, float y1, float x2, float y2) {
    return Squared(x1 - x2) + Squared(y1 - y2);
}
inline float DistanceSqr(Vec3 a, Vec3 b) {
    return DistanceSqr(a.x, a.y, b.x, b.y);
}
float Distance(float x1, float y1, float x2, float y2);

/// The quadrant of the direction from the first point to the second: 1 from the positive x axis
/// up to the y axis, and on counter-clockwise to 4.
int GetQuadrant(float x1, float y1, float x2, float y2);
inline int GetQuadrant(Vec3 a, Vec3 b) {
    return GetQuadrant(a.x, a.y, b.x, b.y);
}

/// `distSqr` is the square of the sum of the radii.
constexpr bool IsHitCircleCircle(float x1, float y1, float x2, float y2, float distSqr) {
    return DistanceSqr(x1, y1, x2, y2) < distSqr;
}
inline bool IsHitCircleCircle(Vec3 a, Vec3 b, float distSqr) {
    return DistanceSqr(a, b) < distSqr;
}
constexpr bool IsHitCircleCircle(float x1, float y1, float r1, float x2, float y2, float r2) {
    return IsHitCircleCircle(x1, y1, x2, y2, Squared(r1 + r2));
}

/// Whether the segment passes closer than `cr` to the centre `cp`.
bool IsHitLineCircle(Vec2 lp1, Vec2 lp2, Vec2 cp, float cr);

}  // namespace Tarvo::CollisionUtil

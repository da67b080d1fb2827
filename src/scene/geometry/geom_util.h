#pragma once

#include <cmath>
#include <optional>
#include <utility>

#include "engine/math/vector.h"

/// Triangles and segments in the plane.
namespace Tarvo::GeomUtil {

inline bool Approximately(float a, float b, float tolerance = 0.00001f) {
    return std::abs(a - b) <= tolerance;
}

inline float CrossProduct2D(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

template <class T>
void Swap(T& a, T& b) {
    std::swap(a, b);
}

/// The corners may wind either way. A point on an edge is inside.
bool PointInTriangle2D(Vec2 p, Vec2 t0, Vec2 t1, Vec2 t3);

/// Where two segments meet, ends included; the middle of the overlap when they lie on one line.
std::optional<Vec2> IntersectLineSegments2D(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);

/// The point of the segment that is nearest to `point`.
Vec2 NearestOnSegment(Vec2 start, Vec2 end, Vec2 point);

}  // namespace Tarvo::GeomUtil

#pragma once

#include <span>
#include <vector>

#include "engine/math/vector.h"

/// Cubic curves from `point1` to `point2`, which leave towards `handle1` and arrive from `handle2`.
namespace Tarvo::Waypoints::BezierApproximation {

Vec3 GetPoint(Vec3 point1, Vec3 handle1, Vec3 point2, Vec3 handle2, float t);

/// The curve as `count` straight lines, and at least one.
std::vector<Vec3> GetLines(Vec3 point1, Vec3 handle1, Vec3 point2, Vec3 handle2, int count);

float GetLength(std::span<const Vec3> lines);
float GetLength(Vec3 point1, Vec3 handle1, Vec3 point2, Vec3 handle2, int linesCount);

}  // namespace Tarvo::Waypoints::BezierApproximation

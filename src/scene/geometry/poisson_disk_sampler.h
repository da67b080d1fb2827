#pragma once

#include <vector>

#include "engine/math/vector.h"

/// Scatters points of which no two are closer than a minimum distance, drawing from `MathUtil`.
/// `topLeft` holds the smaller coordinates. Each function throws `std::invalid_argument` when the
/// distance is not positive, the area is inside out, or it would hold many millions of points.
namespace Tarvo::PoissonDiskSampler {

/// How many candidates are tried round a point before it counts as surrounded.
inline constexpr int DEFAULT_POINTS_PER_ITERATION = 30;

std::vector<Vec2> SampleRectangle(Vec2 topLeft, Vec2 bottomRight, float minimumDistance,
                                  int pointsPerIteration = DEFAULT_POINTS_PER_ITERATION);

std::vector<Vec2> SampleCircle(Vec2 center, float radius, float minimumDistance,
                               int pointsPerIteration = DEFAULT_POINTS_PER_ITERATION);

/// A positive `rejectionDistance` keeps the points within that distance of the rectangle's centre.
std::vector<Vec2> Sample(Vec2 topLeft, Vec2 bottomRight, float rejectionDistance,
                         float minimumDistance, int pointsPerIteration);

}  // namespace Tarvo::PoissonDiskSampler

/*
 * Evaluates cubic curves, turns them into straight lines, and measures a curve by adding up those
 * lines, which comes closer to the true length the more lines there are.
 */
#include "scene/waypoints/bezier_approximation.h"

namespace Tarvo::Waypoints::BezierApproximation {

Vec3 GetPoint(Vec3 point1, Vec3 handle1, Vec3 point2, Vec3 handle2, float t) {
    const float u = 1 - t;
    // The weights add up to 1; at t 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    return u * u * u * point1 + 3 * u * u * t * handle1 + 3 * u * t * t * handle2 +
           t * t * t * point2;
}

std::vector<Vec3> GetLines(Vec3 point1, Vec3 handle1, Vec3 point2, Vec3 handle2, int count) {
    std::vector<Vec3> points{point1};
    // A count of 4 adds t 0.25, 0.5 and 0.75 between the exact ends, evenly spaced in t but not in
    // distance.
    for (int i = 1; i < count; ++i) {
        points.push_back(GetPoint(point1, handle1, point2, handle2, float(i) / float(count)));
    }
    points.push_back(point2);
    return points;
}

float GetLength(std::span<const Vec3> lines) {
    float length = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) length += glm::distance(lines[i - 1], lines[i]);
    return length;
}

float GetLength(Vec3 point1, Vec3 handle1, Vec3 point2, Vec3 handle2, int linesCount) {
    return GetLength(GetLines(point1, handle1, point2, handle2, linesCount));
}

}  // namespace Tarvo::Waypoints::BezierApproximation

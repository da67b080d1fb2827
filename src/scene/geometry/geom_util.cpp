/*
 * Answers point and segment queries with cross products and a clamped projection. Flat triangles
 * and segments without length are reduced to whether a point lies on a segment, within the
 * tolerance of `Approximately`.
 */
#include "scene/geometry/geom_util.h"

#include <algorithm>

namespace Tarvo::GeomUtil {
namespace {

/// The middle of what the segments from the origin along `r` and from `w` along `s` share, in
/// lengths of `r`. Both lie on one line.
std::optional<float> MiddleOfOverlap(Vec2 r, Vec2 w, Vec2 s) {
    // `r` must have a length; the caller has dealt with zero before. For r = (4, 0), w = (2, 0)
    // and s = (6, 0) the span 0.5 to 2 is cut to 0.5 to 1, and the middle is 0.75.
    const float start = glm::dot(w, r) / glm::dot(r, r);
    const float end = start + glm::dot(s, r) / glm::dot(r, r);
    const float first = std::max(std::min(start, end), 0.0f);
    const float last = std::min(std::max(start, end), 1.0f);
    if (first > last) return std::nullopt;
    return first + (last - first) / 2;
}

bool IsOnSegment(Vec2 start, Vec2 end, Vec2 point) {
    return Approximately(glm::distance(NearestOnSegment(start, end, point), point), 0);
}

}  // namespace

bool PointInTriangle2D(Vec2 p, Vec2 t0, Vec2 t1, Vec2 t3) {
    const float area = CrossProduct2D(t1 - t0, t3 - t0);
    // In a flat triangle the two sides from `t0` together cover the third, so it needs no test.
    if (area == 0) return IsOnSegment(t0, t1, p) || IsOnSegment(t0, t3, p);

    // Multiplying by the sign makes `s` and `t` positive inside for either winding. They are
    // weights scaled by the area, which saves a division.
    const float winding = area < 0 ? -1 : 1;
    const float s = winding * CrossProduct2D(p - t0, t3 - t0);
    const float t = winding * CrossProduct2D(t1 - t0, p - t0);
    return s >= 0 && t >= 0 && s + t <= winding * area;
}

std::optional<Vec2> IntersectLineSegments2D(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    const Vec2 r = a2 - a1;
    const Vec2 s = b2 - b1;
    const Vec2 w = b1 - a1;
    if (glm::dot(r, r) == 0) return IsOnSegment(b1, b2, a1) ? std::optional(a1) : std::nullopt;

    const float turn = CrossProduct2D(r, s);
    // A second segment without length also lands here, and its overlap is then that single point.
    if (Approximately(turn, 0)) {
        if (!Approximately(CrossProduct2D(w, r), 0)) return std::nullopt;
        const auto middle = MiddleOfOverlap(r, w, s);
        return middle ? std::optional(a1 + r * *middle) : std::nullopt;
    }
    // For (0, 0)-(4, 0) and (1, -1)-(1, 1), `turn` is 8, `alongA` 2 / 8 and `alongB` 4 / 8, so
    // they meet at (1, 0).
    const float alongA = CrossProduct2D(w, s) / turn;
    const float alongB = CrossProduct2D(w, r) / turn;
    const bool meet = alongA >= 0 && alongA <= 1 && alongB >= 0 && alongB <= 1;
    return meet ? std::optional(a1 + r * alongA) : std::nullopt;
}

Vec2 NearestOnSegment(Vec2 start, Vec2 end, Vec2 point) {
    const Vec2 along = end - start;
    const float lengthSquared = glm::dot(along, along);
    if (lengthSquared == 0) return start;
    const float share = glm::dot(along, point - start) / lengthSquared;
    return glm::mix(start, end, std::clamp(share, 0.0f, 1.0f));
}

}  // namespace Tarvo::GeomUtil

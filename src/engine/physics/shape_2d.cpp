/*
 * Sweeps one shape towards another by casting rays. `Sweep` sends a ray from each corner of either
 * shape against the other's rim, thickened by the sum of both radii, and the nearest touch wins. A
 * rim consists of thick edges with a disc at each corner. Overlap at the start is settled first,
 * since a ray from inside would meet the far side of the rim.
 */
#include "engine/physics/shape_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/math/direction.h"

namespace Tarvo {
namespace {

struct Edge {
    Vec2 from;
    Vec2 to;
};

// A single corner gives one edge from itself to itself, so circles and points have a rim too.
std::vector<Edge> EdgesOf(const Shape2D& shape) {
    std::vector<Edge> edges;
    for (std::size_t i = 0; i < shape.corners.size(); ++i) {
        edges.push_back({shape.corners[i], shape.corners[(i + 1) % shape.corners.size()]});
    }
    return edges;
}

void KeepNearer(std::optional<Touch2D>& nearest, const std::optional<Touch2D>& touch) {
    if (touch && (!nearest || touch->distance < nearest->distance)) nearest = touch;
}

std::optional<Touch2D> RayAtCircle(Vec2 origin, Vec2 direction, Vec2 center, float radius) {
    if (glm::distance(origin, center) <= radius) return Touch2D{0, origin, -direction};
    const float toClosest = glm::dot(center - origin, direction);
    const float miss = glm::distance(origin + direction * toClosest, center);
    if (toClosest <= 0 || miss > radius) return std::nullopt;
    // With the centre 5 ahead, a miss of 0.6 and a radius of 1, the disc is met at 5 - 0.8 = 4.2.
    const float distance = toClosest - std::sqrt(radius * radius - miss * miss);
    const Vec2 point = origin + direction * distance;
    return Touch2D{distance, point, radius > 0 ? DirectionOf(point - center) : -direction};
}

/// The ray against the long sides of an edge that is `radius` thick to either side.
std::optional<Touch2D> RayAtSide(Vec2 origin, Vec2 direction, const Edge& edge, float radius) {
    const Vec2 along = DirectionOf(edge.to - edge.from);
    if (along == Vec2(0)) return std::nullopt;
    Vec2 normal{-along.y, along.x};
    // Turning the normal towards the origin lets one test serve both sides of the edge.
    if (glm::dot(origin - edge.from, normal) < 0) normal = -normal;
    const float gap = glm::dot(origin - edge.from, normal) - radius;
    const float approach = -glm::dot(direction, normal);
    if (gap > 0 && approach <= 0) return std::nullopt;
    const float distance = gap > 0 ? gap / approach : 0;
    const Vec2 point = origin + direction * distance;
    const float place = glm::dot(point - edge.from, along);
    // Past the edge's ends, the discs at the corners take over.
    if (place < 0 || place > glm::distance(edge.from, edge.to)) return std::nullopt;
    return Touch2D{distance, point, normal};
}

std::optional<Touch2D> RayAtRim(Vec2 origin, Vec2 direction, const std::vector<Edge>& rim,
                                float radius) {
    std::optional<Touch2D> nearest;
    for (const Edge& edge : rim) KeepNearer(nearest, RayAtSide(origin, direction, edge, radius));
    for (const Edge& edge : rim) {
        KeepNearer(nearest, RayAtCircle(origin, direction, edge.from, radius));
    }
    return nearest;
}

// Counts the edges to the right of the point; an odd number means inside. Comparing both ends by
// the same strict test skips level edges, which would divide by zero.
bool Encloses(const std::vector<Edge>& rim, Vec2 point) {
    const auto passesOnTheRight = [point](const Edge& edge) {
        const auto [from, to] = edge;
        return (from.y > point.y) != (to.y > point.y) &&
               point.x < std::lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y));
    };
    return std::ranges::count_if(rim, passesOnTheRight) % 2 == 1;
}

bool Overlap(const std::vector<Edge>& a, const std::vector<Edge>& b, float radius) {
    const auto crosses = [&](const Edge& edge) {
        const auto touch = RayAtRim(edge.from, DirectionOf(edge.to - edge.from), b, radius);
        return touch && touch->distance <= glm::distance(edge.from, edge.to);
    };
    // A shape wholly inside the other crosses no edge, so one corner of each is tested as well.
    return Encloses(a, b.front().from) || Encloses(b, a.front().from) ||
           std::ranges::any_of(a, crosses);
}

}  // namespace

std::optional<Touch2D> Sweep(const Shape2D& moving, Vec2 direction, const Shape2D& target) {
    if (moving.corners.empty() || target.corners.empty()) return std::nullopt;
    const std::vector<Edge> movingRim = EdgesOf(moving);
    const std::vector<Edge> targetRim = EdgesOf(target);
    const float radius = moving.radius + target.radius;
    if (Overlap(movingRim, targetRim, radius)) return Touch2D{0, moving.corners[0], -direction};

    // Two polygons first meet where a corner of one meets the rim of the other.
    std::optional<Touch2D> nearest;
    for (const Vec2& corner : moving.corners) {
        if (const auto touch = RayAtRim(corner, direction, targetRim, radius)) {
            // The ray followed the centre of the moving corner, so that corner's radius leads back
            // to the place of contact.
            const Vec2 point = touch->point - touch->normal * moving.radius;
            KeepNearer(nearest, Touch2D{touch->distance, point, touch->normal});
        }
    }
    // Seen from the moving shape, the target's corners come towards it, so the ray runs backwards
    // and the normal is turned round.
    for (const Vec2& corner : target.corners) {
        if (const auto touch = RayAtRim(corner, -direction, movingRim, radius)) {
            const Vec2 point = corner - touch->normal * target.radius;
            KeepNearer(nearest, Touch2D{touch->distance, point, -touch->normal});
        }
    }
    return nearest;
}

}  // namespace Tarvo

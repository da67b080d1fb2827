#include "scene/geometry/collision_util.h"

#include <cmath>

#include "scene/geometry/geom_util.h"

namespace Tarvo::CollisionUtil {

float Distance(float x1, float y1, float x2, float y2) {
    return std::sqrt(DistanceSqr(x1, y1, x2, y2));
}

int GetQuadrant(float x1, float y1, float x2, float y2) {
    if (x2 <= x1 && y2 > y1) return 2;
    if (x2 < x1 && y2 <= y1) return 3;
    return y2 < y1 ? 4 : 1;
}

bool IsHitLineCircle(Vec2 lp1, Vec2 lp2, Vec2 cp, float cr) {
    const Vec2 nearest = GeomUtil::NearestOnSegment(lp1, lp2, cp);
    return IsHitCircleCircle(nearest.x, nearest.y, cp.x, cp.y, Squared(cr));
}

}  // namespace Tarvo::CollisionUtil

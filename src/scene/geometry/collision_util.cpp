#include "scene/geometry/collision_util.h"

#include <cmath>

#include "scene/geometry/geom_util.h"

namespace Tarvo::CollisionUtil {
namespace {

constexpr float DEGREES_PER_RADIAN = 57.29578F;

}  // namespace

float Distance(float x1, float y1, float x2, float y2) {
    return std::sqrt(DistanceSqr(x1, y1, x2, y2));
}

int GetQuadrant(float x1, float y1, float x2, float y2) {
    // In single precision, a direction a hair's breadth from an axis counts as on it.
    const float degrees = std::atan2(y2 - y1, x2 - x1) * DEGREES_PER_RADIAN;
    return static_cast<int>(std::fmod(degrees + 360, 360.0F) / 90) + 1;
}

bool IsHitLineCircle(Vec2 lp1, Vec2 lp2, Vec2 cp, float cr) {
    const Vec2 nearest = GeomUtil::NearestOnSegment(lp1, lp2, cp);
    return IsHitCircleCircle(nearest.x, nearest.y, cp.x, cp.y, Squared(cr));
}

}  // namespace Tarvo::CollisionUtil

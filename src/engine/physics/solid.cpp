#include "engine/physics/solid.h"

#include <cmath>

namespace Tarvo {
namespace {

bool Reaches(const Solid& ball, const Solid& other) {
    const Vec3 local = glm::conjugate(other.rotation) * (ball.center - other.center);
    return glm::length(glm::max(glm::abs(local) - other.halfSize, 0.0F)) <=
           ball.radius + other.radius;
}

/// Whether the shadows of two boxes on a line along `axis` lie apart.
bool Separates(Vec3 axis, const Solid& a, const Solid& b) {
    // Parallel edges give an axis of nothing but rounding errors.
    if (glm::length(axis) < 0.0001F) return false;
    const auto reach = [axis](const Solid& box) {
        return glm::dot(glm::abs(glm::conjugate(box.rotation) * axis), box.halfSize);
    };
    return std::abs(glm::dot(b.center - a.center, axis)) > reach(a) + reach(b);
}

}  // namespace

bool Overlap(const Solid& a, const Solid& b) {
    if (a.halfSize == Vec3(0)) return Reaches(a, b);
    if (b.halfSize == Vec3(0)) return Reaches(b, a);
    const glm::mat3 axesA = glm::mat3_cast(a.rotation);
    const glm::mat3 axesB = glm::mat3_cast(b.rotation);
    for (int i = 0; i < 3; ++i) {
        if (Separates(axesA[i], a, b) || Separates(axesB[i], a, b)) return false;
        for (int j = 0; j < 3; ++j) {
            if (Separates(glm::cross(axesA[i], axesB[j]), a, b)) return false;
        }
    }
    return true;
}

}  // namespace Tarvo

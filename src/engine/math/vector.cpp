/*
 * Converts between Euler angles and quaternions. The matrix elements read in `EulerFromRotation`
 * follow from the multiplication order in `RotationFromEuler`, so the two must change together.
 */
#include "engine/math/vector.h"

#include <cmath>

namespace Tarvo {
namespace {

/// Beyond this sine of the pitch, yaw and roll turn about one axis and cannot be told apart.
constexpr double GIMBAL_LOCK_SINE = 0.9999999;

float ToPositiveDegrees(double radians) {
    const double degrees = glm::degrees(radians);
    // A tiny negative angle plus 360 can round to 360 as a float, which the next line turns into
    // 0.
    const auto positive = static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
    return positive >= 360 ? 0 : positive;
}

}  // namespace

Quat RotationFromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 EulerFromRotation(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Rounding can push the sine just past 1, where `asin` gives NaN.
    const double sine = glm::clamp(-m[2][1], -1.0, 1.0);
    const float pitch = ToPositiveDegrees(std::asin(sine));
    if (std::abs(sine) > GIMBAL_LOCK_SINE) {
        // Roll is set to 0 and yaw takes the whole turn.
        return {pitch, ToPositiveDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    }
    return {pitch, ToPositiveDegrees(std::atan2(m[2][0], m[2][2])),
            ToPositiveDegrees(std::atan2(m[0][1], m[1][1]))};
}

}  // namespace Tarvo

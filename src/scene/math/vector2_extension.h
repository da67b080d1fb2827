#pragma once

#include <limits>

#include "scene/math/vector3_extension.h"

/// Functions on 2D vectors: those of `VectorExtension`, and the ones below.
namespace Tarvo::Vector2Extension {

using namespace VectorExtension;

// The bounds keep the names that callers know them by.
// NOLINTBEGIN(readability-identifier-naming)
inline constexpr Vec2i Vector2IntPositiveInfinity{std::numeric_limits<int>::max()};
inline constexpr Vec2i Vector2IntNegativeInfinity{std::numeric_limits<int>::min()};
// NOLINTEND(readability-identifier-naming)

inline Vec3 XY(Vec2 v, float z = 0) {
    return {v.x, v.y, z};
}
inline Vec3 WithZ(Vec2 v, float z = 0) {
    return XY(v, z);
}
inline Vec3 XZ(Vec2 v, float y = 0) {
    return {v.x, y, v.y};
}
inline Vec3 WithY(Vec2 v, float y = 0) {
    return XZ(v, y);
}
inline Vec2 ToIntVector2(Vec2 v) {
    return ToRound(v);
}
inline Vec2i ToIntVector2I(Vec2 v) {
    return ToIntegers(v);
}

/// The rotation with the pitch `v.x`, the yaw `v.y` and no roll.
inline Quat ToQuaternion(Vec2 v, COORDINATE_SYSTEM type = COORDINATE_SYSTEM::normal) {
    return Vector3Extension::ToQuaternion(XY(v), type);
}

}  // namespace Tarvo::Vector2Extension

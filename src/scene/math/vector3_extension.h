#pragma once

#include <limits>

#include "scene/math/vector_extension.h"

/// Functions on 3D vectors: those of `VectorExtension`, and the ones below.
namespace Tarvo::Vector3Extension {

using namespace VectorExtension;
using VectorExtension::ToDirIndex;

// The bounds keep the names that callers know them by.
// NOLINTBEGIN(readability-identifier-naming)
inline constexpr Vec3i Vector3IntPositiveInfinity{std::numeric_limits<int>::max()};
inline constexpr Vec3i Vector3IntNegativeInfinity{std::numeric_limits<int>::min()};
// NOLINTEND(readability-identifier-naming)

inline Vec3 WithY(Vec3 v, float y = 0) {
    return {v.x, y, v.z};
}
inline Vec3 WithZ(Vec3 v, float z = 0) {
    return {v.x, v.y, z};
}
inline Vec2 XY(Vec3 v) {
    return {v.x, v.y};
}
inline Vec2 XZ(Vec3 v) {
    return {v.x, v.z};
}
inline Vec3 ToIntVector3(Vec3 v) {
    return ToRound(v);
}
inline Vec3i ToIntVector3I(Vec3 v) {
    return ToIntegers(v);
}

/// Where `v` lies from `towards` on a grid in x and z: 0 ahead, 1 to the right, 2 behind or on
/// it, 3 to the left, and -1 when they share neither a row nor a column.
int ToDirIndex(Vec3 v, Vec3 towards);

/// The angles `rot` with the yaw of the direction from `lookPos` to `pos`.
Vec3 LookRotationY(Vec3 pos, Vec3 rot, Vec3 lookPos);

/// The rotation with these Euler angles. A conversion negates the pitch and adds half a turn.
Quat ToQuaternion(Vec3 v, COORDINATE_SYSTEM type = COORDINATE_SYSTEM::normal);

}  // namespace Tarvo::Vector3Extension

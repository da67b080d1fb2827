#pragma once

#include <string>

#include "scene/math/vector_extension.h"

/// Functions on rotations. Those named as in `Vector3Extension` work on the Euler angles.
namespace Tarvo::QuaternionExtension {

/// Whether no pair of components differs by more than `threshold`. With `abs` the components'
/// magnitudes are compared, so that the negation of `b`, which is the same rotation, counts too;
/// and so does its mirror image, whose yaw, pitch or roll has the other sign.
bool SafeEquals(Quat a, Quat b, float threshold = 0.001f, bool abs = true);

int ToDirIndex(Quat r);

/// The grid rule of `Vector3Extension::ToDirIndex`, applied to the components x and z.
int ToDirIndex(Quat r, Quat towards);

int To90Y(Quat r);
Quat To90(Quat r);
Quat ToRound(Quat r);

/// Each component without its sign.
Quat ToAbs(Quat r);

/// The empty text for no rotation, "1" to "3" for a pure yaw of that many quarter turns, and
/// otherwise the compact code of the Euler angles.
std::string ToStringCodeCompact(Quat r);

Quat ToQuaternion(Quat r, COORDINATE_SYSTEM type);

}  // namespace Tarvo::QuaternionExtension

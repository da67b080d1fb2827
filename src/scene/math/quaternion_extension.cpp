/*
 * Applies the vector functions to rotations, mostly by converting to Euler angles, calling
 * Vector3Extension and, where a rotation is wanted, converting back. SafeEquals and the
 * two-argument ToDirIndex use the raw components instead.
 */
#include "scene/math/quaternion_extension.h"

#include "scene/math/vector3_extension.h"

namespace Tarvo::QuaternionExtension {
namespace {

Vec4 Components(Quat r) {
    return {r.x, r.y, r.z, r.w};
}

}  // namespace

bool SafeEquals(Quat a, Quat b, float threshold, bool abs) {
    if (abs)
        return VectorExtension::SafeEquals(Components(ToAbs(a)), Components(ToAbs(b)), threshold);
    return VectorExtension::SafeEquals(Components(a), Components(b), threshold);
}

int ToDirIndex(Quat r) {
    return Vector3Extension::ToDirIndex(EulerFromRotation(r));
}

int ToDirIndex(Quat r, Quat towards) {
    // The conversion to Vec3 drops w.
    return Vector3Extension::ToDirIndex(Vec3(Components(r)), Vec3(Components(towards)));
}

int To90Y(Quat r) {
    return Vector3Extension::To90Y(EulerFromRotation(r));
}

Quat To90(Quat r) {
    return Vector3Extension::To90(EulerFromRotation(r));
}

Quat ToRound(Quat r) {
    return RotationFromEuler(Vector3Extension::ToRound(EulerFromRotation(r)));
}

Quat ToAbs(Quat r) {
    // The constructor takes w first, unlike Components, which puts it last.
    return {std::abs(r.w), std::abs(r.x), std::abs(r.y), std::abs(r.z)};
}

std::string ToStringCodeCompact(Quat r) {
    std::string code =
        Vector3Extension::ToStringCodeCompact(Vector3Extension::ToPositive(EulerFromRotation(r)));
    // The match is on the exact text. StringExtension::ToQuaternion reads the short codes back as
    // yaws of 90, 180 and 270.
    if (code == ",90.00001,") return "1";
    if (code == ",180,") return "2";
    if (code == ",270,") return "3";
    return code;
}

Quat ToQuaternion(Quat r, COORDINATE_SYSTEM type) {
    // Other types return r itself, which spares it the rounding of a trip through Euler angles.
    const bool converts = type == COORDINATE_SYSTEM::toTarvo || type == COORDINATE_SYSTEM::toNormal;
    return converts ? Vector3Extension::ToQuaternion(EulerFromRotation(r), type) : r;
}

}  // namespace Tarvo::QuaternionExtension

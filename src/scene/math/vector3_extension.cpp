/*
 * Works out grid directions, yaws and converted rotations from positions and Euler angles.
 */
#include "scene/math/vector3_extension.h"

namespace Tarvo::Vector3Extension {

int ToDirIndex(Vec3 v, Vec3 towards) {
    // Equal positions end here as 2, since neither coordinate is greater.
    if (v.x == towards.x) return v.z > towards.z ? 0 : 2;
    if (v.z == towards.z) return v.x > towards.x ? 1 : 3;
    return -1;
}

Vec3 LookRotationY(Vec3 pos, Vec3 rot, Vec3 lookPos) {
    const Vec3 direction = pos - lookPos;
    // The yaw runs from +z towards +x; adding 360 turns -90 into 270.
    const float yaw = glm::degrees(std::atan2(direction.x, direction.z));
    return WithY(rot, std::fmod(yaw + 360, 360.0f));
}

Quat ToQuaternion(Vec3 v, COORDINATE_SYSTEM type) {
    switch (type) {
        case COORDINATE_SYSTEM::toTarvo: return RotationFromEuler({-v.x, v.y + 180, v.z});
        case COORDINATE_SYSTEM::toNormal: return RotationFromEuler({-v.x, v.y - 180, v.z});
        default: return RotationFromEuler(v);
    }
}

}  // namespace Tarvo::Vector3Extension

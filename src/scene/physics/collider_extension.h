#pragma once

#include "engine/physics/collider.h"

/// Moves the centre of a sphere or a box within its object.
namespace Tarvo::ColliderExtension {

inline void SetCenterX(Collider& collider, float v) {
    collider.center.x = v;
}
inline void SetCenterY(Collider& collider, float v) {
    collider.center.y = v;
}
inline void SetCenterZ(Collider& collider, float v) {
    collider.center.z = v;
}

inline void AddCenter(Collider& collider, Vec3 v) {
    collider.center += v;
}
inline void AddCenterX(Collider& collider, float v) {
    collider.center.x += v;
}
inline void AddCenterY(Collider& collider, float v) {
    collider.center.y += v;
}
inline void AddCenterZ(Collider& collider, float v) {
    collider.center.z += v;
}

}  // namespace Tarvo::ColliderExtension

#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Tarvo {

// Space is left-handed: x to the right, y up, z away from the camera.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Mat4 = glm::mat4;

/// A rotation. `Quat{}` is the identity; the constructor takes w first.
using Quat = glm::quat;

/// The rotation by `degrees.z` about z, then `degrees.x` about x, then `degrees.y` about y.
Quat RotationFromEuler(Vec3 degrees);

/// The inverse of `RotationFromEuler`, with each angle in [0, 360).
Vec3 EulerFromRotation(Quat rotation);

}  // namespace Tarvo

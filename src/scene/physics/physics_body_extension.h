#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace Tarvo {

class Body2D;

namespace PhysicsBodyExtension {

/// Pushes the body away from the point with a force that falls to nothing at the radius; beyond
/// it the body is pulled in. An uplift adds a push straight up, the same wherever the body is. An
/// explosion without a radius does nothing.
void AddExplosionForce(Body2D& body, float explosionForce, Vec3 explosionPosition,
                       float explosionRadius, std::optional<float> upliftModifier = std::nullopt);

}  // namespace PhysicsBodyExtension
}  // namespace Tarvo

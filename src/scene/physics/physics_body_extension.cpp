/*
 * Applies one linear falloff to two forces on a 2D body, a push along the line from the explosion
 * and an optional vertical one.
 */
#include "scene/physics/physics_body_extension.h"

#include "engine/math/direction.h"
#include "engine/physics/body_2d.h"

namespace Tarvo::PhysicsBodyExtension {

void AddExplosionForce(Body2D& body, float explosionForce, Vec3 explosionPosition,
                       float explosionRadius, std::optional<float> upliftModifier) {
    if (explosionRadius == 0) return;
    const auto forceAt = [&](float distance) {
        // With force 100 and radius 5, distance 2 gives 60 and distance 10 gives -100, a pull.
        return explosionForce * (1 - distance / explosionRadius);
    };
    const Vec3 away = body.transform().position() - explosionPosition;
    body.AddForce(DirectionOf(away) * forceAt(glm::length(away)));
    if (upliftModifier) body.AddForce({0, forceAt(*upliftModifier)});
}

}  // namespace Tarvo::PhysicsBodyExtension

/*
 * Integrates a body's motion in fixed steps: forces add up between steps, change the velocity in
 * the next one and are then dropped, after which the velocity moves the object.
 */
#include "engine/physics/body_2d.h"

#include "engine/base/time.h"

namespace Tarvo {

void Body2D::AddForce(Vec2 force) {
    force_ += force;
    WakeUp();
}

void Body2D::Sleep() {
    isSleeping_ = true;
    velocity = force_ = Vec2(0);
    angularVelocity = 0;
}

void Body2D::OnFixedStep() {
    if (isSleeping_) return;
    if (mass > 0) velocity += force_ / mass * Time::FIXED_DELTA;
    force_ = Vec2(0);
    Transform& place = transform();
    place.SetPosition(place.position() + Vec3(velocity * Time::FIXED_DELTA, 0));
    if (angularVelocity == 0) return;
    const Quat turn = RotationFromEuler({0, 0, angularVelocity * Time::FIXED_DELTA});
    // Normalizing keeps rounding errors from piling up over many turns.
    place.SetRotation(glm::normalize(turn * place.rotation()));
}

}  // namespace Tarvo

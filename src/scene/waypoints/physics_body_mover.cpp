#include "scene/waypoints/physics_body_mover.h"

#include <cmath>

#include "engine/base/time.h"
#include "engine/physics/body_2d.h"
#include "scene/objects/component_extension.h"

namespace Tarvo::Waypoints {
namespace {

/// The body stops turning when it is off by fewer degrees than this.
constexpr float ANGLE_TOLERANCE = 0.1F;

}  // namespace

void PhysicsBodyMover::StartRunning() {
    WaypointsMover::StartRunning();
    SyncSleep();
}

void PhysicsBodyMover::StopRunning() {
    WaypointsMover::StopRunning();
    SyncSleep();
}

void PhysicsBodyMover::SetRotationAngle(float angle) {
    // Always the shorter way round, so that an offset of half a turn or more still settles.
    const float off = std::remainder(angle - transform().localEulerAngles().z, 360.0F);
    body().angularVelocity = std::abs(off) < ANGLE_TOLERANCE ? 0 : off * rotationSpeed;
}

void PhysicsBodyMover::UpdatePoint(Vec3 point) {
    body().velocity = (point - transform().position()) / Time::FIXED_DELTA;
}

Body2D& PhysicsBodyMover::body() const {
    return ComponentExtension::GetOrAddComponent<Body2D>(object());
}

void PhysicsBodyMover::SyncSleep() {
    isRunning() && !IsPaused() ? body().WakeUp() : body().Sleep();
}

}  // namespace Tarvo::Waypoints

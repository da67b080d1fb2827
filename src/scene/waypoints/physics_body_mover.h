#pragma once

#include "scene/waypoints/waypoints_mover.h"

namespace Tarvo {

class Body2D;

namespace Waypoints {

/// Follows a path by steering the 2D body of its object in the fixed steps. An object without a
/// body is given one.
class PhysicsBodyMover final : public WaypointsMover {
public:
    /// The degrees per second that it turns for each degree that it is off.
    float rotationSpeed = 10;

protected:
    void OnFrame() override {}
    void OnFixedStep() override { OnUpdate(); }

    void StartRunning() override;
    void StopRunning() override;
    void OnPause() override { SyncSleep(); }
    void OnResume() override { SyncSleep(); }
    void SetRotationAngle(float angle) override;
    void UpdatePoint(Vec3 point) override;

private:
    Body2D& body() const;
    void SyncSleep();
};

}  // namespace Waypoints
}  // namespace Tarvo

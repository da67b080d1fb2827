#pragma once

#include <optional>

#include "core/messaging/relay.h"
#include "scene/waypoints/path.h"

namespace Tarvo::Waypoints {

/// At the end of an open path, `Loop` jumps back to the first waypoint.
enum class LoopType { Once, Loop, PingPong };

/// Moves its object along a path at a steady speed, in scaled time. With a path it sets out as soon
/// as it is created.
class WaypointsMover : public Component {
public:
    static constexpr float INITIAL_SPEED = 0.139139F;

    /// For tools that show the path.
    std::optional<PathData> pathData;
    Ref<Path> path;
    /// The first waypoint, unless this is another of the path's.
    Ref<Transform> startWaypoint;
    LoopType loopType = LoopType::Loop;
    bool destroyWhenFinished = false;
    /// Turns the object's x axis into its motion, and then on by `rotationOffset` degrees.
    bool alignToDirection = false;
    float rotationOffset = 0;
    /// Mirrors the object while it moves left, or down.
    bool useFlipX = false;
    bool useFlipY = false;

    /// In world units per second; at 0 or less the mover stands still.
    float speed() const { return speed_; }
    void SetSpeed(float speed);

    /// Of the latest step; zero when there was none.
    Vec3 direction() const { return direction_; }
    bool isRunning() const { return isRunning_; }

    /// The end of a `Once` run, at the last waypoint, once the mover has stopped and before it is
    /// destroyed. A listener may send it on another run.
    RelayLink<WaypointsMover&>& onFinished() { return onFinished_.link(); }

    void Go(Path& newPath, int startWaypointIndex = 0);
    void Go(Path& newPath, Transform& start) { Go(newPath, newPath.GetIndex(start)); }

    /// Starts afresh at `startWaypoint`; logs an error when there is no waypoint to start at.
    void Run();

    /// The wait at a waypoint goes on during a pause.
    void Pause();
    void Resume();
    bool IsPaused() const { return isPaused_; }

protected:
    void OnCreated() override;
    void OnFrame() override { OnUpdate(); }

    virtual void StartRunning() { isRunning_ = true; }
    virtual void StopRunning() { isRunning_ = false; }
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void SetRotationAngle(float angle);
    virtual void UpdatePoint(Vec3 point) { transform().SetPosition(point); }

    void OnUpdate();

private:
    /// Adds the way made at `speed` since the last call to `traveled_`.
    void CatchUp(float speed);
    void CatchUp() { CatchUp(speed_); }
    /// The part keeps the way made at the old speed, so its rest takes old / new as long.
    void UpdateSpeed(float oldSpeed, float newSpeed);
    void UpdateMovement();
    /// Goes to the point at the share `pathPartTime` of the leg, through `UpdatePoint(Vec3)`.
    void UpdatePoint(float pathPartTime);

    /// These two tell whether the mover goes on at once.
    bool OnWaypointReached();
    bool StartNextLeg();
    void OnDelayOver();
    /// Takes the first step along the leg that a run or a wait has just begun.
    void SetOutOnLeg();

    /// Ends a `Once` run, turns at the ends, and aims at the next waypoint. False when a listener
    /// of the run's end has destroyed the mover or sent it on another run.
    bool TakeNextWaypoint();
    bool IsAtFirstWaypoint() const { return targetIndex_ == 0; }
    bool IsAtLastWaypoint() const;
    void MoveTargetIndexToNext();

    /// Faces the first part, whose direction stands until the next step along it.
    void InitializeStartDirection();
    void AlignToDirection();
    void UpdateFlips();

    float speed_ = INITIAL_SPEED;
    Vec3 direction_{0};
    Vec2 startScale_{1};
    Relay<WaypointsMover&> onFinished_;

    int previousTargetIndex_ = 0;
    int targetIndex_ = 0;
    int passedWaypointsCount_ = 0;
    bool isForwardDirection_ = true;
    bool isRunning_ = false;
    bool isPaused_ = false;
    /// Counts the runs, so that the end of one can tell that a listener began another.
    int runs_ = 0;

    float legLength_ = 0;
    /// From the start of the leg, as it was at `caughtUpAt_`.
    double traveled_ = 0;
    double caughtUpAt_ = 0;
    RoutineHandle delay_;
};

}  // namespace Tarvo::Waypoints

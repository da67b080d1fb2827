/*
 * Turns elapsed time into distance along a path and places the object at that distance, leg by
 * leg. CatchUp adds to `traveled_`, UpdateMovement spends it, and StartNextLeg picks the next
 * waypoint and measures the leg to it. A delay or the end of a run goes through StopRunning, after
 * which the per-frame update returns early until the delay is over or another run begins. Way left
 * over at a waypoint normally carries into the next leg, so the speed holds across waypoints.
 */
#include "scene/waypoints/waypoints_mover.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/math/direction.h"
#include "engine/routine/call_after.h"

namespace Tarvo::Waypoints {
namespace {

/// Ends an update on a path that has next to no length.
constexpr int MAX_LEGS_PER_UPDATE = 256;

/// The share of the first leg that a mover looks ahead to face the right way from the start.
constexpr float FIRST_GLANCE = 0.01F;

}  // namespace

void WaypointsMover::SetSpeed(float speed) {
    UpdateSpeed(speed_, speed);
}

// Counts the time since the last update at the old speed before the change. Going from 2 to 4 half
// a second after that update adds 1 unit to `traveled_`, not 2.
void WaypointsMover::UpdateSpeed(float oldSpeed, float newSpeed) {
    CatchUp(oldSpeed);
    speed_ = newSpeed;
}

void WaypointsMover::Go(Path& newPath, int startWaypointIndex) {
    startWaypoint = newPath.waypoints.at(startWaypointIndex);
    path = newPath;
    Run();
}

void WaypointsMover::Run() {
    // A wait left from the previous run would otherwise end during this one and start a leg of its
    // own.
    delay_.Stop();
    if (!path || path->waypoints.empty()) {
        StopRunning();
        return Log::Error("\"{}\" has no waypoint to start at", name());
    }
    ++runs_;
    passedWaypointsCount_ = 0;
    isForwardDirection_ = true;
    traveled_ = 0;
    targetIndex_ = path->GetIndex(startWaypoint);
    // Has to come before OnWaypointReached, because StartNextLeg takes a mover that is not running
    // for one whose run has ended.
    StartRunning();
    transform().SetPosition(path->CapturePosition(*this, targetIndex_));
    // The start counts as reached, so a delay on it holds the mover before the first leg.
    if (OnWaypointReached()) SetOutOnLeg();
}

void WaypointsMover::Pause() {
    if (isPaused_) return;
    // Adds the way made up to now while the mover still counts as moving.
    CatchUp();
    isPaused_ = true;
    OnPause();
}

void WaypointsMover::Resume() {
    if (!isPaused_) return;
    // The mover is still paused here, so this brings `caughtUpAt_` to the present without adding
    // the paused time to the way.
    CatchUp();
    isPaused_ = false;
    OnResume();
}

void WaypointsMover::OnCreated() {
    startScale_ = transform().localScale();
    if (path) Run();
}

void WaypointsMover::SetRotationAngle(float angle) {
    transform().SetEulerAngles({0, 0, angle});
}

void WaypointsMover::OnUpdate() {
    if (!isRunning_ || isPaused_) return;
    if (!path || path->waypoints.empty()) return StopRunning();
    CatchUp();
    UpdateMovement();
    AlignToDirection();
    UpdateFlips();
}

void WaypointsMover::CatchUp(float speed) {
    const double elapsed = Time::now() - std::exchange(caughtUpAt_, Time::now());
    if (isRunning_ && !isPaused_ && speed > 0) traveled_ += elapsed * speed;
}

void WaypointsMover::UpdateMovement() {
    // With 5 units to go, a leg of 2 and then one of 4, the loop passes one waypoint, keeps 3
    // units and leaves the mover at 3 / 4 = 0.75 of the second leg.
    for (int legs = 0; traveled_ > legLength_; ++legs) {
        if (legs == MAX_LEGS_PER_UPDATE) {
            traveled_ = 0;
            break;
        }
        UpdatePoint(1);
        // Comes before OnWaypointReached, which may replace `legLength_` with that of the next
        // leg.
        traveled_ -= legLength_;
        if (!OnWaypointReached()) return;
    }
    UpdatePoint(legLength_ > 0 ? float(traveled_ / legLength_) : 0);
}

void WaypointsMover::UpdatePoint(float pathPartTime) {
    const Vec3 point = path->GetPoint(*this, pathPartTime);
    direction_ = DirectionOf(point - transform().position());
    UpdatePoint(point);
}

bool WaypointsMover::OnWaypointReached() {
    if (!path->HasDelay(targetIndex_)) return StartNextLeg();
    StopRunning();
    delay_ = StartRoutine(
        CallAfter(Seconds(path->GetDelay(targetIndex_)), {this, &WaypointsMover::OnDelayOver}));
    return false;
}

void WaypointsMover::OnDelayOver() {
    // The waypoints may have gone while the mover waited; it then stays where it is.
    if (!path || path->waypoints.empty()) return;
    StartRunning();
    if (StartNextLeg()) SetOutOnLeg();
}

void WaypointsMover::SetOutOnLeg() {
    // A step that reaches the end of a run may have let a listener destroy the mover.
    const Ref<WaypointsMover> self(this);
    UpdateMovement();
    if (self) InitializeStartDirection();
}

bool WaypointsMover::StartNextLeg() {
    if (!TakeNextWaypoint()) return false;
    path->StartNextPart(*this, previousTargetIndex_, targetIndex_, isForwardDirection_);
    legLength_ = path->GetLength(*this, previousTargetIndex_, targetIndex_, isForwardDirection_);
    // OnUpdate does not catch up during a wait, so without this the time waited would count as way
    // on the new leg.
    caughtUpAt_ = Time::now();
    if (!isRunning_) {
        // A finished run still makes the way that its last step overshot.
        UpdatePoint(traveled_ < legLength_ ? float(traveled_ / legLength_) : 0);
        return false;
    }
    // An open loop leaves out the part from its last waypoint back to the first, which a path of
    // one waypoint does not have.
    const bool isBackAtFirst = IsAtFirstWaypoint() && previousTargetIndex_ != targetIndex_;
    // On an open path of 3, the leg from 2 to 0 is left out: waypoint 0 counts as reached at once,
    // its delay included, and the way left over is dropped.
    if (!path->isClosed && loopType == LoopType::Loop && isBackAtFirst) {
        traveled_ = 0;
        return OnWaypointReached();
    }
    return true;
}

bool WaypointsMover::TakeNextWaypoint() {
    switch (loopType) {
        case LoopType::Once: {
            const bool hasGoneRound =
                path->isClosed && IsAtFirstWaypoint() && passedWaypointsCount_ > 0;
            if (!hasGoneRound && !IsAtLastWaypoint()) break;
            StopRunning();
            const Ref<WaypointsMover> self(this);
            const int run = runs_;
            onFinished_.Dispatch(*this);
            // `self` goes first, as `runs_` cannot be read from a destroyed mover. After a new run
            // the indices belong to that run, so the old one must not move them on.
            if (!self || run != runs_) return false;
            if (destroyWhenFinished) object().Destroy();
            break;
        }
        case LoopType::Loop:
            // The jump bypasses UpdatePoint, so `direction_` does not take it for motion.
            if (IsAtLastWaypoint()) transform().SetPosition(path->waypoints.front()->position());
            break;
        // An open path turns at both ends. A closed one turns on coming back to its first
        // waypoint: with 4 of them the order is 0, 1, 2, 3, 0 and then 3, 2, 1, 0.
        case LoopType::PingPong:
            if (!IsAtFirstWaypoint()) {
                if (IsAtLastWaypoint()) isForwardDirection_ = false;
            } else if (!isForwardDirection_) {
                isForwardDirection_ = true;
            } else if (passedWaypointsCount_ > 0 || IsAtLastWaypoint()) {
                isForwardDirection_ = false;
            }
            break;
    }
    MoveTargetIndexToNext();
    return true;
}

bool WaypointsMover::IsAtLastWaypoint() const {
    return !path->isClosed && targetIndex_ + 1 == path->waypointsCount();
}

void WaypointsMover::MoveTargetIndexToNext() {
    const int count = path->waypointsCount();
    previousTargetIndex_ = targetIndex_;
    // Adding `count` keeps the remainder from going negative: backwards from 0 of 4 gives (0 + 4 -
    // 1) % 4 = 3.
    targetIndex_ = (targetIndex_ + count + (isForwardDirection_ ? 1 : -1)) % count;
    ++passedWaypointsCount_;
}

void WaypointsMover::InitializeStartDirection() {
    if (passedWaypointsCount_ != 1 || !alignToDirection) return;
    // The step just taken may have had no length, so the direction comes from a point a little
    // further along the leg.
    direction_ = DirectionOf(path->GetPoint(*this, FIRST_GLANCE) - transform().position());
    AlignToDirection();
}

void WaypointsMover::AlignToDirection() {
    if (!alignToDirection || direction_ == Vec3(0)) return;
    // With |y| the angle lies between 0 and 180, and the sign of y then picks the side: (0, -1)
    // gives 90 and so -90, before the offset.
    const float angle = glm::degrees(std::atan2(std::abs(direction_.y), direction_.x));
    SetRotationAngle((direction_.y > 0 ? angle : -angle) + rotationOffset);
}

void WaypointsMover::UpdateFlips() {
    for (const int axis : {0, 1}) {
        if (!(axis == 0 ? useFlipX : useFlipY)) continue;
        Vec2 scale = transform().localScale();
        // Positive while the object is mirrored as it was at creation. One created at -2 and still
        // at -2 has a facing of 2: moving right leaves it alone, moving left turns the scale to 2.
        const float facing = startScale_[axis] >= 0 ? scale[axis] : -scale[axis];
        if (facing * direction_[axis] >= 0) continue;
        scale[axis] = -scale[axis];
        transform().SetLocalScale({scale, 0});
    }
}

}  // namespace Tarvo::Waypoints

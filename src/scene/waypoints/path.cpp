/*
 * Remembers for each mover the points it has chosen at waypoints and the leg it is on, and finds
 * its position along that leg. `StartNextPart` has to come before `GetPoint`: it captures the
 * target, stores the leg as finished points, and drops movers that are no longer alive. Since
 * `GetPoint` reads those stored points, moving a waypoint or a handle affects a mover from its
 * next leg on. The drawn outline follows the waypoints themselves.
 */
#include "scene/waypoints/path.h"

#include <algorithm>
#include <stdexcept>

#include "core/text/number_text.h"
#include "engine/math/direction.h"
#include "scene/waypoints/bezier_approximation.h"
#include "scene/waypoints/waypoint_kinds.h"

namespace Tarvo::Waypoints {
namespace {

/// Keeps the end of a curve within reach in spite of rounding errors.
constexpr float CURVE_LAG = 0.001F;

Vec3 Towards(Vec3 from, Vec3 to, float distance) {
    return from + DirectionOf(to - from) * distance;
}

}  // namespace

int Path::GetIndex(const Ref<Transform>& waypoint) const {
    // The first match wins. As 0 is also the first waypoint's index, the result alone does not
    // tell whether anything was found.
    const auto found = std::ranges::find(waypoints, waypoint);
    return found == waypoints.end() ? 0 : int(found - waypoints.begin());
}

Vec3 Path::CapturePosition(const Object& mover, int waypointIndex) {
    const Transform& waypoint = Waypoint(waypointIndex);
    const auto* random = waypoint.object().Get<RandomWaypoint>();
    const Vec3 position = random ? random->GenerateRandomPoint() : waypoint.position();
    // Replaces the point remembered before, so a random waypoint is chosen anew on each call.
    return FindOrAdd(mover).captured[waypointIndex] = position;
}

bool Path::HasDelay(int waypointIndex) const {
    return Waypoint(waypointIndex).object().Get<DelayWaypoint>() != nullptr;
}

float Path::GetDelay(int waypointIndex) const {
    const auto* delay = Waypoint(waypointIndex).object().Get<DelayWaypoint>();
    return delay ? delay->duration : 0;
}

Vec3 Path::GetHandle1(int index) const {
    const Transform& waypoint = Waypoint(index);
    // A missing handle lies on the waypoint itself, and so does its mirror image.
    return waypoint.ToWorld(index < std::ssize(bezierPoints) ? bezierPoints[index] : Vec3(0));
}

Vec3 Path::GetHandle2(int index) const {
    return 2.0F * Waypoint(index).position() - GetHandle1(index);
}

Vec3 Path::GetHandle1(const Object& mover, int index) const {
    return GetHandle1(index) + Captured(mover, index) - Waypoint(index).position();
}

Vec3 Path::GetHandle2(const Object& mover, int index) const {
    return 2.0F * Captured(mover, index) - GetHandle1(mover, index);
}

void Path::SetHandle1(int index, Vec3 position) {
    const Vec3 offset = Waypoint(index).ToLocal(position);
    // Grows the list but never shrinks it; a bad index has already thrown in `Waypoint` above.
    bezierPoints.resize(std::max(bezierPoints.size(), waypoints.size()), Vec3(0));
    bezierPoints[index] = offset;
}

void Path::StartNextPart(const Object& mover, int fromIndex, int toIndex, bool isForwardDirection) {
    // Has to come first, because `Leg` reads the captured point as its end.
    CapturePosition(mover, toIndex);
    FindOrAdd(mover).leg = Leg(mover, fromIndex, toIndex, isForwardDirection);
    ClearDestroyedMovers();
}

float Path::GetLength(const Object& mover, int fromIndex, int toIndex,
                      bool isForwardDirection) const {
    return BezierApproximation::GetLength(Leg(mover, fromIndex, toIndex, isForwardDirection));
}

Vec3 Path::GetPoint(const Object& mover, float time) const {
    const Traveler* traveler = Find(mover);
    if (!traveler || traveler->leg.empty()) {
        throw std::out_of_range("The mover has not started on the path \"" + name() + "\"");
    }
    const std::vector<Vec3>& leg = traveler->leg;
    const float length = BezierApproximation::GetLength(leg);
    if (!isCurved) return Towards(leg.front(), leg.back(), length * time);

    // With length 10 and time 1, 9.99 remains, which over segments of 4, 3 and 3 ends 2.99 into
    // the last. Without the lag, rounding could leave a remainder after the last segment and lead
    // to the throw.
    float remaining = (time - CURVE_LAG) * length;
    for (std::size_t i = 1; i < leg.size(); ++i) {
        const float segment = glm::distance(leg[i - 1], leg[i]);
        if (remaining <= segment) return Towards(leg[i - 1], leg[i], remaining);
        remaining -= segment;
    }
    throw std::out_of_range("Get point error for time:" + NumberText(time) +
                            ", remainedLength: " + NumberText(remaining));
}

std::vector<Vec3> Path::GetPoints() const {
    // Three waypoints make two legs when open and three when closed, the last one leading back to
    // the first.
    const int legs = waypointsCount() - (isClosed ? 0 : 1);
    // A curve is drawn only along its legs, so a lone waypoint of an open one shows nothing.
    if (waypoints.empty() || (isCurved && legs == 0)) return {};
    std::vector<Vec3> points{Waypoint(0).position()};
    for (int from = 0; from < legs; ++from) {
        // The path is no mover and has captured nothing, so its legs join the waypoints themselves.
        const std::vector<Vec3> leg = Leg(*this, from, (from + 1) % waypointsCount(), true);
        // Each leg begins where the one before it ended, so its first point is left out.
        points.insert(points.end(), leg.begin() + 1, leg.end());
    }
    return points;
}

void Path::ClearDestroyedMovers() {
    std::erase_if(travelers_, [](const Traveler& traveler) { return !traveler.mover.alive(); });
}

const Path::Traveler* Path::Find(const Object& mover) const {
    const auto found = std::ranges::find(travelers_, mover.lifeId(), &Traveler::mover);
    return found == travelers_.end() ? nullptr : &*found;
}

// A new entry has no captured points and no leg. The reference holds only until another mover is
// added or any are cleared.
Path::Traveler& Path::FindOrAdd(const Object& mover) {
    const auto found = std::ranges::find(travelers_, mover.lifeId(), &Traveler::mover);
    return found == travelers_.end() ? travelers_.emplace_back(Traveler{mover.lifeId()}) : *found;
}

Vec3 Path::Captured(const Object& mover, int index) const {
    const Traveler* traveler = Find(mover);
    return traveler && traveler->captured.contains(index) ? traveler->captured.at(index)
                                                          : Waypoint(index).position();
}

std::vector<Vec3> Path::Leg(const Object& mover, int from, int to, bool isForward) const {
    const Vec3 start = Captured(mover, from);
    const Vec3 end = Captured(mover, to);
    if (!isCurved) return {start, end};
    // Backwards the handles trade places, so that with the same captured points the mover retraces
    // the same curve: from 1 to 0 it leaves by the mirrored handle of 1 and arrives by the first
    // handle of 0.
    const Vec3 leaving = isForward ? GetHandle1(mover, from) : GetHandle2(mover, from);
    const Vec3 arriving = isForward ? GetHandle2(mover, to) : GetHandle1(mover, to);
    return BezierApproximation::GetLines(start, leaving, end, arriving, linesCount);
}

}  // namespace Tarvo::Waypoints

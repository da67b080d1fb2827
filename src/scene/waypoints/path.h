#pragma once

#include <map>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Tarvo::Waypoints {

/// A path as plain values.
struct PathData {
    std::vector<Vec3> waypoints;
    std::vector<float> delayPoints;
    std::vector<bool> randomPoints;
    bool isClosed = false;
    bool isCurved = false;
    int linesCount = 0;
    std::vector<Vec3> bezierPoints;
    Color color;
    std::vector<Vec3> drawPoints;
};

/// Waypoints joined by straight lines or curves. Each mover has its own leg between two of them,
/// because it may aim beside a waypoint. All points are in the world, and an index that is no
/// waypoint's throws `std::out_of_range`.
class Path final : public Component {
public:
    /// Each waypoint's first handle, in that waypoint's space; a missing one is zero.
    std::vector<Vec3> bezierPoints;
    std::vector<Ref<Transform>> waypoints;
    bool isCurved = false;
    /// The straight lines that make one curved leg.
    int linesCount = 25;
    /// For tools that show the path.
    Color color;
    bool isClosed = false;

    int waypointsCount() const { return int(waypoints.size()); }

    /// 0 for what is no waypoint.
    int GetIndex(const Ref<Transform>& waypoint) const;

    /// Chooses and remembers the point at which the mover passes that waypoint.
    Vec3 CapturePosition(const Object& mover, int waypointIndex);

    bool HasDelay(int waypointIndex) const;
    float GetDelay(int waypointIndex) const;

    /// Curves leave a waypoint towards its first handle, and arrive from its mirror image.
    Vec3 GetHandle1(int index) const;
    Vec3 GetHandle2(int index) const;
    /// The handles, moved along with the point that the mover captured.
    Vec3 GetHandle1(const Object& mover, int index) const;
    Vec3 GetHandle2(const Object& mover, int index) const;
    void SetHandle1(int index, Vec3 position);

    /// Captures the point at `toIndex`, and makes the way there the mover's leg.
    void StartNextPart(const Object& mover, int fromIndex, int toIndex, bool isForwardDirection);
    float GetLength(const Object& mover, int fromIndex, int toIndex, bool isForwardDirection) const;

    /// The point at the share `time` of the mover's leg; on a curve it lags by a thousandth. Throws
    /// `std::out_of_range` when the mover has no leg, or beyond the end of a curve.
    Vec3 GetPoint(const Object& mover, float time) const;

    /// The whole path as straight lines.
    std::vector<Vec3> GetPoints() const;

    void ClearDestroyedMovers();

private:
    struct Traveler {
        LifeId mover;
        std::map<int, Vec3> captured{};
        std::vector<Vec3> leg{};
    };

    const Transform& Waypoint(int index) const { return *waypoints.at(index); }
    const Traveler* Find(const Object& mover) const;
    Traveler& FindOrAdd(const Object& mover);
    /// The waypoint itself until the mover has captured a point there.
    Vec3 Captured(const Object& mover, int index) const;
    std::vector<Vec3> Leg(const Object& mover, int from, int to, bool isForward) const;

    std::vector<Traveler> travelers_;
};

}  // namespace Tarvo::Waypoints

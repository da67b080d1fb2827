#pragma once

#include "engine/scene/component.h"

namespace Tarvo::Waypoints {

/// When it is created, makes its object's line renderer show the object's `Path`.
class PathRenderer final : public Component {
protected:
    void OnCreated() override;
};

/// When it is created, makes its object's line renderer show the ellipse of its `RandomWaypoint`.
class RandomWaypointRenderer final : public Component {
protected:
    void OnCreated() override;
};

}  // namespace Tarvo::Waypoints

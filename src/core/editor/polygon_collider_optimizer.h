#pragma once

#include <vector>

#include "core/collections/list_wrapper.h"
#include "engine/scene/component.h"

namespace Tarvo {

class PolygonCollider2D;

/// The settings with which an editor simplifies a polygon shape. It does nothing in the game.
class PolygonColliderOptimizer : public Component {
public:
    Ref<PolygonCollider2D> coll;
    /// The shape's outlines before they were simplified.
    std::vector<Vector2List> paths;
    double tolerance = 0;
};

}  // namespace Tarvo

#pragma once

#include <optional>

#include "engine/base/ref.h"
#include "engine/math/rect.h"

namespace Tarvo {

class SceneObject;

/// A place along one axis of a rectangle.
struct AnchorPoint {
    /// 0 is the left or bottom edge, 1 the right or top one.
    float relative = 0;
    /// Added to that, rightwards or upwards.
    float offset = 0;
};

/// Ties a rect's edges to those of another. With both edges of an axis tied it stretches; with one
/// it keeps its size and moves.
struct Anchors {
    enum class Update { EveryFrame, WhenEnabled };

    /// The object whose rect is followed; one without a rect stands for the nearest rect above it.
    Ref<SceneObject> target{};
    std::optional<AnchorPoint> left{};
    std::optional<AnchorPoint> right{};
    std::optional<AnchorPoint> bottom{};
    std::optional<AnchorPoint> top{};
    /// Where the object's own position goes on an axis that has no tied edge.
    std::optional<AnchorPoint> x{};
    std::optional<AnchorPoint> y{};
    Update update = Update::EveryFrame;

    /// Where a rect that now covers `area`, with its object at `origin`, belongs when the target
    /// covers `frame`.
    Rect Place(const Rect& area, Vec2 origin, const Rect& frame) const;

    /// Moves every tied place by `distance`.
    void Shift(Vec2 distance);
};

}  // namespace Tarvo

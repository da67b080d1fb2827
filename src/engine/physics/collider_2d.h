#pragma once

#include <vector>

#include "engine/physics/shape_2d.h"
#include "engine/scene/component.h"

namespace Tarvo {

class Collider2D;

/// A collider that a cast has met, and where.
struct Hit2D : Touch2D {
    Ref<Collider2D> collider;
};

/// A flat shape in its object's local space, which casts can hit.
class Collider2D : public Component {
public:
    Vec2 offset{0};

    /// The enabled colliders that this one would meet within `distance`, the nearest first. Those
    /// that hang on the same `Body2D` are left out.
    std::vector<Hit2D> Cast(Vec2 direction, float distance) const;

    /// The same for a ray, which also meets a collider that it starts in.
    static std::vector<Hit2D> CastRay(Vec2 origin, Vec2 direction, float distance);

    virtual std::vector<Shape2D> WorldShapes() const = 0;
};

/// A rectangle round `offset`, along the object's own axes.
class BoxCollider2D final : public Collider2D {
public:
    Vec2 size{1};

    /// Clockwise from the bottom left, in the object's space.
    std::vector<Vec2> corners() const;

    std::vector<Shape2D> WorldShapes() const override;
};

/// A disc round `offset`. It stays round, and grows with the larger of its object's two scales.
class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5F;

    std::vector<Shape2D> WorldShapes() const override;
};

/// Filled polygons, convex or not, whose corners count from `offset`.
class PolygonCollider2D final : public Collider2D {
public:
    std::vector<std::vector<Vec2>> paths;

    std::vector<Shape2D> WorldShapes() const override;
};

}  // namespace Tarvo

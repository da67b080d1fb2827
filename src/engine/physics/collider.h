#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Tarvo {

/// A solid shape in its object's local space. Gestures pick objects by it.
class Collider : public Component {
public:
    Vec3 center{0};

    /// The nearest enabled collider on the line from `from` to `to` in the world, or null.
    static Collider* FirstAlong(Vec3 from, Vec3 to);

protected:
    /// How far along the line, from 0 to 1, it first meets the shape. The line's ends are relative
    /// to `center`.
    virtual std::optional<float> Entry(Vec3 from, Vec3 to) const = 0;
};

/// A ball round `center`.
class SphereCollider final : public Collider {
public:
    float radius = 0.5F;

private:
    std::optional<float> Entry(Vec3 from, Vec3 to) const override;
};

/// A box round `center`, along the object's own axes.
class BoxCollider final : public Collider {
public:
    Vec3 size{1};

private:
    std::optional<float> Entry(Vec3 from, Vec3 to) const override;
};

}  // namespace Tarvo

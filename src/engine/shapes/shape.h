#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Tarvo {

/// The solid body of a scene object, by which a gesture picks it. Its measures are in the object's
/// own space.
class Shape : public Component {
public:
    Vec3 center{0};

    /// The nearest enabled shape on the line from `from` to `to` in the world, or null.
    static Shape* FirstAlong(Vec3 from, Vec3 to);

protected:
    /// How far along the line, from 0 to 1, it first meets the shape. Its ends are relative to
    /// `center`.
    virtual std::optional<float> Entry(Vec3 from, Vec3 to) const = 0;
};

/// A box; one without depth is a rectangle.
class BoxShape : public Shape {
public:
    Vec3 size{1};

protected:
    std::optional<float> Entry(Vec3 from, Vec3 to) const override;
};

/// A ball.
class SphereShape : public Shape {
public:
    float radius = 0.5F;

protected:
    std::optional<float> Entry(Vec3 from, Vec3 to) const override;
};

}  // namespace Tarvo

#pragma once

#include "engine/scene/component.h"

namespace Tarvo {

/// A solid shape in its object's local space.
class Collider : public Component {
public:
    Vec3 center{0};

protected:
    Collider() = default;
};

/// A ball round `center`.
class SphereCollider final : public Collider {
public:
    float radius = 0.5F;
};

/// A box round `center`, along the object's own axes.
class BoxCollider final : public Collider {
public:
    Vec3 size{1};
};

}  // namespace Tarvo

#pragma once

#include "engine/math/vector.h"

namespace Tarvo {

/// An axis-aligned box, given by its centre and its size.
struct Bounds {
    Vec3 center;
    Vec3 size;

    static Bounds FromCorners(Vec3 min, Vec3 max) { return {(min + max) / 2.0f, max - min}; }

    Vec3 extents() const { return size / 2.0f; }
    Vec3 min() const { return center - extents(); }
    Vec3 max() const { return center + extents(); }

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace Tarvo

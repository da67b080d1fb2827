#pragma once

#include "engine/math/vector.h"

namespace Tarvo {

/// An axis-aligned rectangle, given by its least corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }

    /// The least edges are inside, the greatest are not.
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    /// The part that both rectangles cover; `empty()` when there is none.
    Rect Intersection(const Rect& other) const {
        return FromCorners(glm::max(min(), other.min()), glm::min(max(), other.max()));
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Tarvo

#pragma once

#include "engine/math/vector.h"

namespace Tarvo {

/// One of the nine named points of a rectangle.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Where the point lies, from (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 PivotOffset(Pivot pivot) {
    const int column = static_cast<int>(pivot) % 3;
    const int row = static_cast<int>(pivot) / 3;
    return Vec2(column, 2 - row) / 2.0f;
}

}  // namespace Tarvo

#pragma once

#include "engine/math/vector.h"

namespace Tarvo {

/// The least area that every screen shows, in design units.
inline constexpr Vec2 DESIGN_SIZE{720, 1280};

/// One world unit, which is one cell of the board, in design units.
inline constexpr float DESIGN_UNITS_PER_WORLD_UNIT = 112;

/// The surface that the game is shown on. Screen positions are pixels from its bottom left corner.
namespace Screen {

/// In pixels; never less than 1 by 1.
Vec2i size();
inline int width() {
    return size().x;
}
inline int height() {
    return size().y;
}

/// Pixels to a design unit, when the design area is made as large as fits into `pixels`.
inline float DensityOf(Vec2 pixels) {
    return glm::min(pixels.x / DESIGN_SIZE.x, pixels.y / DESIGN_SIZE.y);
}

inline float density() {
    return DensityOf(size());
}

/// The whole screen in design units: `DESIGN_SIZE`, with more of either width or height.
inline Vec2 designSize() {
    return Vec2(size()) / density();
}

}  // namespace Screen

}  // namespace Tarvo

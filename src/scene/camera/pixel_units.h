#pragma once

#include "engine/math/vector.h"

namespace Tarvo {

namespace Constants {

/// The game's pixels per world unit, and its inverse.
inline constexpr float PPU = 100;
inline constexpr float UPP = 0.01F;

}  // namespace Constants

namespace Vector3Extension {

/// Both conversions drop z.
inline Vec3 ToUnitPosition(Vec3 pixels) {
    return {Vec2(pixels) * Constants::UPP, 0};
}

inline Vec3 ToPixelPosition(Vec3 units) {
    return {Vec2(units) * Constants::PPU, 0};
}

}  // namespace Vector3Extension
}  // namespace Tarvo

#pragma once

#include "engine/math/vector.h"

/// The measures that screens share, in design units.
namespace Tarvo::Sizes {

inline constexpr Vec2 BUTTON{420, 104};
inline constexpr Vec2 SMALL_BUTTON{220, 84};
inline constexpr float ROUND_BUTTON = 88;

inline constexpr float CRATE = 112;
/// Where the number lies on a crate of that size, and the room that it shrinks into.
inline constexpr Vec2 CRATE_NUMBER_AT{0, -25};
inline constexpr Vec2 CRATE_NUMBER_BOX{96, 60};

}  // namespace Tarvo::Sizes

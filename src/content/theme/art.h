#pragma once

#include <string_view>

#include "engine/draw/pictures/sprite.h"

namespace Tarvo {

/// Sprite names are unique across the atlases. Both functions throw for an unknown one.
std::string_view AtlasWith(std::string_view sprite);
SpritePtr Art(std::string_view sprite);

}  // namespace Tarvo

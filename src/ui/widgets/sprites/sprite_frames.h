#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tarvo {

class SpriteWidget;

/// What the two kinds of frame animation on a sprite widget share.
namespace SpriteFrames {

/// The sorted names in the sprite's atlas that begin with `prefix`; none without an atlas.
std::vector<std::string> NamesWithPrefix(const SpriteWidget& sprite, std::string_view prefix);

/// With `snap`, the widget takes the frame's own size.
void Show(SpriteWidget& sprite, std::string_view frame, bool snap);

}  // namespace SpriteFrames

}  // namespace Tarvo

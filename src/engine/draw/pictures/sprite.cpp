/*
 * Divides a sprite's rect by its texture's size, taken as at least 1 to avoid dividing by zero.
 */
#include "engine/draw/pictures/sprite.h"

#include "engine/draw/pictures/texture.h"

namespace Tarvo {

Rect Sprite::uv() const {
    if (!texture) return {};
    const Vec2 whole = glm::max(texture->size(), 1);
    return Rect::FromCorners(rect.min() / whole, rect.max() / whole);
}

}  // namespace Tarvo

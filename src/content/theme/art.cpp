/*
 * Finds the atlas that holds a sprite by trying each in a fixed order.
 */
#include "content/theme/art.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/draw/pictures/atlas.h"

namespace Tarvo {

std::string_view AtlasWith(std::string_view sprite) {
    for (const char* atlas : {"ui", "kitchen", "game", "title", "splash", "guests", "chefs"}) {
        if (Atlas::Get(atlas).Find(sprite)) return atlas;
    }
    throw std::invalid_argument(fmt::format("no atlas has the sprite \"{}\"", sprite));
}

SpritePtr Art(std::string_view sprite) {
    // AtlasWith throws for an unknown name, so this second search finds the sprite.
    return Atlas::Get(AtlasWith(sprite)).Find(sprite);
}

}  // namespace Tarvo

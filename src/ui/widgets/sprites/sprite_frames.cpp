/*
 * Collects frame names from a sprite's atlas and puts a given frame on the widget.
 */
#include "ui/widgets/sprites/sprite_frames.h"

#include "engine/draw/pictures/atlas.h"
#include "engine/widgets/sprite_widget.h"

namespace Tarvo::SpriteFrames {

std::vector<std::string> NamesWithPrefix(const SpriteWidget& sprite, std::string_view prefix) {
    std::vector<std::string> names;
    if (sprite.atlas() == nullptr) return names;
    for (const auto& entry : sprite.atlas()->sprites()) {
        // Nothing is sorted here: the names keep the atlas's own order, and an empty prefix takes
        // them all.
        if (entry.first.starts_with(prefix)) names.push_back(entry.first);
    }
    return names;
}

void Show(SpriteWidget& sprite, std::string_view frame, bool snap) {
    sprite.SetSpriteName(frame);
    if (snap) sprite.MakePixelPerfect();
}

}  // namespace Tarvo::SpriteFrames

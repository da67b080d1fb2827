/*
 * Picks one of three canvas calls for a sprite: tiled, sliced or plain. Area places the sprite
 * round its pivot and carries flips as negative extents, which LocalBounds straightens.
 */
#include "engine/draw/renderers/sprite_renderer.h"

#include "engine/base/log.h"
#include "engine/draw/canvas.h"
#include "engine/draw/pictures/atlas.h"

namespace Tarvo {

void SpriteRenderer::SetSprite(std::string_view atlas, std::string_view spriteName) {
    sprite = Atlas::Get(atlas).Find(spriteName);
    if (!sprite) Log::Error(R"(The atlas "{}" has no sprite "{}")", atlas, spriteName);
}

void SpriteRenderer::Draw(Canvas& canvas) {
    if (!sprite) return;
    if (tiled) {
        // Takes the straightened bounds rather than Area, which is why flips have no effect here.
        canvas.DrawTiled(sprite->texture.get(), LocalBounds(), sprite->uv(),
                         sprite->bounds().size());
    } else if (size && sprite->border != SpriteBorder{}) {
        canvas.DrawSliced(*sprite, Area(), {}, 1 / sprite->pixelsPerUnit);
    } else {
        canvas.DrawSprite(*sprite, Area());
    }
}

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    const Rect area = Area();
    // A flipped area has its min beyond its max, so the corners are sorted again.
    return Rect::FromCorners(glm::min(area.min(), area.max()), glm::max(area.min(), area.max()));
}

// Needs a sprite; both callers check for one first.
Rect SpriteRenderer::Area() const {
    const Vec2 extent = size.value_or(sprite->rect.size() / sprite->pixelsPerUnit) *
                        Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
    // The negative extent mirrors the sprite about its pivot: 1 unit wide with a pivot of 0.25, it
    // runs from -0.25 to 0.75, and flipped from 0.25 to -0.75. The lower limit of 1 avoids
    // dividing by a zero size.
    const Vec2 start =
        -extent * pivot.value_or(sprite->pivot / glm::max(sprite->rect.size(), 1.0f));
    return {start.x, start.y, extent.x, extent.y};
}

}  // namespace Tarvo

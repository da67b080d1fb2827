/*
 * Makes textures and sprites from a source texture; depending on size and scale, the result may
 * share the source instead of copying it.
 */
#include "scene/textures/texture_extension.h"

#include "core/resources/texture_util.h"
#include "engine/math/rounding.h"

namespace Tarvo::TextureExtension {

TexturePtr Clone(const TexturePtr& src, bool copy) {
    return std::make_shared<Texture>(copy ? src->Read() : Image(src->size()));
}

TexturePtr CreateScaledTexture(const TexturePtr& src, int w, int h) {
    return TextureUtil::ScaleTexture(*src, w, h);
}

TexturePtr CreateScaledTexture(const TexturePtr& src, float scale) {
    // One texture serves every scale of 0, so painting on it shows wherever it is used.
    static const TexturePtr BLACK = TextureUtil::CreateTexture2D(4, 4, Colors::BLACK);
    if (scale == 1) return src;
    if (scale == 0) return BLACK;
    const Vec2 size = Vec2(src->size()) * scale;
    return CreateScaledTexture(src, RoundToInt(size.x), RoundToInt(size.y));
}

SpritePtr CreateSprite(const TexturePtr& src, float ppu) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = src;
    sprite->rect = Rect::FromCorners(Vec2(0), src->size());
    // In pixels of the rect: a 64 by 32 texture gets (32, 16).
    sprite->pivot = sprite->rect.center();
    sprite->pixelsPerUnit = ppu;
    return sprite;
}

SpritePtr CreateSprite(const TexturePtr& src, int w, int h, float ppu, bool useEngineResize) {
    // With a matching size the sprite uses `src` itself, even under `useEngineResize`, so painting
    // on its texture changes the source.
    if (src->size() == Vec2i(w, h)) return CreateSprite(src, ppu);
    return CreateSprite(useEngineResize ? TextureUtil::CreateTexture2D(w, h, Colors::CLEAR)
                                        : CreateScaledTexture(src, w, h),
                        ppu);
}

}  // namespace Tarvo::TextureExtension

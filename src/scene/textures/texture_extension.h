#pragma once

#include "engine/draw/pictures/sprite.h"
#include "engine/draw/pictures/texture.h"
#include "scene/camera/pixel_units.h"

/// Copies of textures, and sprites over them.
namespace Tarvo::TextureExtension {

/// Without `copy` only the size is taken over, and the new texture is transparent.
TexturePtr Clone(const TexturePtr& src, bool copy = true);

/// Samples the source bilinearly at the lower left corner of each new pixel.
TexturePtr CreateScaledTexture(const TexturePtr& src, int w, int h);

/// A scale of 1 gives `src` itself, and one of 0 a shared black texture.
TexturePtr CreateScaledTexture(const TexturePtr& src, float scale);

/// A sprite over the whole texture, with its pivot in the middle.
SpritePtr CreateSprite(const TexturePtr& src, float ppu = Constants::PPU);

/// The same over a scaled copy when the size differs. `useEngineResize` does not resample: it
/// gives a transparent texture of that size.
SpritePtr CreateSprite(const TexturePtr& src, int w, int h, float ppu = Constants::PPU,
                       bool useEngineResize = false);

}  // namespace Tarvo::TextureExtension

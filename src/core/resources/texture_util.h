#pragma once

#include "engine/draw/material.h"
#include "engine/draw/texture.h"

namespace Tarvo {

class SceneObject;

namespace TextureUtil {

/// A texture of one colour.
TexturePtr CreateTexture2D(int width, int height, Color color);

/// Each new pixel is the source sampled bilinearly at that pixel's lower left corner.
TexturePtr ScaleTexture(const Texture& source, int targetWidth, int targetHeight);

/// Gives every renderer on `target` and its active descendants one grey copy of the first one's
/// material, and returns it; null when there is no renderer.
MaterialPtr ChangeColorIntoGray(SceneObject& target);

}  // namespace TextureUtil

}  // namespace Tarvo

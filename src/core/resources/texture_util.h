#pragma once

#include "engine/draw/pictures/texture.h"
#include "engine/draw/renderers/material.h"

namespace Tarvo {

class SceneObject;

namespace TextureUtil {

/// `uv` is in fractions of the image from its bottom left; beyond its edges the edge repeats.
Color SampleBilinear(const Image& image, Vec2 uv);

/// A texture of one colour.
TexturePtr CreateTexture2D(int width, int height, Color color);

/// Each new pixel is the source sampled bilinearly at that pixel's lower left corner.
TexturePtr ScaleTexture(const Texture& source, int targetWidth, int targetHeight);

/// Gives every renderer on `target` and its active descendants one grey copy of the first one's
/// material, and returns it; null when there is no renderer.
MaterialPtr ChangeColorIntoGray(SceneObject& target);

}  // namespace TextureUtil

}  // namespace Tarvo

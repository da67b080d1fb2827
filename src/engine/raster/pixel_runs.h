#pragma once

#include <cstdint>

#include "engine/draw/pictures/image.h"

/// The rasteriser's inner loops, over runs of premultiplied pixels. They work four pixels at a
/// time, so every buffer but the destination of `Blend` needs room for `SLACK` more than `count`.
namespace Tarvo::PixelRuns {

inline constexpr int SLACK = 4;
inline constexpr int MAX_LENGTH = 256;

/// Positions in a texture count this many steps from one texel's centre to the next.
inline constexpr int TEXEL = 1 << 16;

/// A straight way through a texture: where it starts, and how far each pixel takes it.
struct Walk {
    std::int64_t u = 0;
    std::int64_t v = 0;
    std::int64_t du = 0;
    std::int64_t dv = 0;
};

/// Takes bilinear samples. Beyond its edges the texture repeats its outermost texels.
void Sample(const Image& texture, const Walk& walk, Pixel* out, int count);

void Multiply(Pixel* pixels, const Pixel* factors, int count);

/// Lays `source` over `destination`.
void Blend(const Pixel* source, Pixel* destination, int count);

}  // namespace Tarvo::PixelRuns

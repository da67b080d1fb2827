#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/draw/pictures/image.h"

namespace Tarvo {

class Texture;

/// Whole pixels, counted from the top left. The right and bottom edges are outside.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }

    PixelRect Intersection(const PixelRect& other) const {
        return {glm::max(left, other.left), glm::max(top, other.top), glm::min(right, other.right),
                glm::min(bottom, other.bottom)};
    }

    /// The cells that it touches in a grid that starts at the origin.
    PixelRect InCells(int cellSize) const {
        return {left / cellSize, top / cellSize, (right + cellSize - 1) / cellSize,
                (bottom + cellSize - 1) / cellSize};
    }

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// The first pixel whose centre is at or beyond `edge`. A shape covers the pixels from that of its
/// near edge up to, but without, that of its far edge, so neighbours neither overlap nor part.
constexpr int FirstPixel(float edge) {
    const int whole = int(edge - 0.5f);
    return float(whole) < edge - 0.5f ? whole + 1 : whole;
}

/// Folds `value` into a hash; the order of the values matters.
constexpr std::uint64_t MixHash(std::uint64_t hash, std::uint64_t value) {
    hash = (hash ^ value) * 0x9E3779B97F4A7C15u;
    return hash ^ (hash >> 29);
}

/// A corner of a quad as a display takes it.
struct DrawVertex {
    /// In pixels from the top left.
    Vec2 position;
    /// Premultiplied. A colour without alpha adds its light to what lies below.
    Pixel color;
    /// In fractions of the texture, from its top left.
    Vec2 uv;
};

/// The triangles 0-1-2 and 0-2-3 of four corners.
struct ScreenQuad {
    std::array<DrawVertex, 4> corners;
    PixelRect clip;
    /// Holds every pixel that the quad can touch, and lies inside `clip`.
    PixelRect bounds;
    /// Null for plain colour.
    const Texture* texture = nullptr;
    std::uint32_t textureStamp = 0;
    int textureLevel = 0;

    /// Equal for quads that draw the same pixels.
    std::uint64_t Hash() const;
};

/// One picture, back to front. It does not keep its textures alive, so it is drawn at once;
/// afterwards it can still be compared.
struct DrawList {
    Vec2i size;
    Pixel background{0, 0, 0, 255};
    std::vector<ScreenQuad> quads;

    bool operator==(const DrawList& other) const;
};

}  // namespace Tarvo

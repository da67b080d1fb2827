#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Tarvo {

/// A colour of one byte a channel; fully transparent by default.
struct alignas(4) Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// Channels outside 0 to 1 are clamped.
    static Pixel From(Color color) {
        const auto byte = [](float v) {
            return std::uint8_t(v >= 1 ? 255 : v > 0 ? v * 255 + 0.5f : 0);
        };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }

    Color color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    friend bool operator==(Pixel, Pixel) = default;
};

/// Pixels that somebody else owns, row by row from the top.
struct ImageView {
    Vec2i size;
    std::span<const Pixel> pixels;
};

/// A picture in memory, row by row from the top. Alpha is straight unless a function says
/// otherwise.
struct Image {
    Vec2i size;
    std::vector<Pixel> pixels;

    Image() = default;
    explicit Image(Vec2i extent, Pixel fill = {})
        : size(glm::max(extent, 0)), pixels(std::size_t(size.x) * size.y, fill) {}
    explicit Image(ImageView from)
        : size(from.size), pixels(from.pixels.begin(), from.pixels.end()) {}

    operator ImageView() const { return {size, pixels}; }

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * size.x + x]; }

    friend bool operator==(const Image&, const Image&) = default;
};

/// The grey that looks as bright as `color`, with the same alpha.
Color Grayed(Color color);

/// Multiplies each colour by its alpha. Filtering pixels in that form cannot pull the colour of
/// transparent neighbours into an edge.
Image Premultiplied(ImageView straight);

/// The same at half the width and height, rounded up, without a full-sized copy in between.
Image PremultipliedHalf(ImageView straight);

/// A premultiplied picture at half the width and height, rounded up.
Image Half(ImageView premultiplied);

/// The inverse of `Premultiplied`.
Image Straightened(Image premultiplied);

}  // namespace Tarvo

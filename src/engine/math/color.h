/*
 * Represents colours as four floats and combines them channel by channel, alpha included. Results
 * are not clamped, so a sum or a difference may leave the range from 0 to 1.
 */
#pragma once

#include <cstdint>

namespace Tarvo {

/// A colour with straight alpha and channels from 0 to 1; opaque white by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// The opaque colour written as 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb) {
        // 0xFF8000 gives red 1, green 128 / 255, about 0.502, and blue 0. Bits above the lowest 24
        // are ignored.
        const auto channel = [rgb](int shift) { return float((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), 1};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(Color, Color) = default;
    friend constexpr Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(Color x, Color y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    // Alpha is scaled as well: `WHITE * 0.5F` is a half-transparent grey, not an opaque one.
    friend constexpr Color operator*(Color x, float factor) {
        return {x.r * factor, x.g * factor, x.b * factor, x.a * factor};
    }
};

namespace Colors {
inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};
}  // namespace Colors

}  // namespace Tarvo

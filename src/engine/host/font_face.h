#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "engine/math/vector.h"

namespace Tarvo {

/// How a character is to be turned into pixels. All lengths are in pixels.
struct GlyphRequest {
    char32_t character = 0;
    /// The height of the em square.
    float size = 0;
    /// How far the shape is grown on every side, with round corners.
    float outline = 0;
    /// How far right of a pixel's edge the pen stands, from 0 to 1.
    float shift = 0;
    /// How far the strokes are thickened on every side, before any outline.
    float weight = 0;

    // clang-tidy 14 reads the defaulted comparison as a comparison with 0.
    // NOLINTNEXTLINE(modernize-use-nullptr)
    friend auto operator<=>(const GlyphRequest&, const GlyphRequest&) = default;
};

/// How much of each pixel a character covers.
struct GlyphBitmap {
    Vec2i size;
    /// From the pen on the baseline to the top left corner, y up.
    Vec2i bearing;
    /// Row by row from the top.
    std::vector<std::uint8_t> coverage;
};

/// The shapes of one font file. Its measures are fractions of the font size and hold at any size.
class FontFace {
public:
    virtual ~FontFace() = default;

    virtual bool Has(char32_t character) = 0;
    virtual float Advance(char32_t character) = 0;

    /// What is added to the advance of `left` when `right` follows it.
    virtual float Kerning(char32_t left, char32_t right) = 0;

    virtual GlyphBitmap Render(const GlyphRequest& request) = 0;
};

}  // namespace Tarvo

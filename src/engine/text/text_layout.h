#pragma once

#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

namespace Tarvo {

class FontFace;

/// A visible character in its place.
struct PlacedGlyph {
    FontFace* face = nullptr;
    char32_t character = 0;
    /// On the baseline, from the top left corner of the text; y is up and so negative.
    Vec2 pen;
};

/// A text broken into lines. It is in design units and the same on every screen.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    /// The widest line with its outline, and the height of all lines.
    Vec2 size;
    /// The style's size, or less after shrinking.
    float fontSize = 0;
    int lineCount = 0;
};

/// Lays out UTF-8 text into `layout`, whose memory is reused. Lines break at spaces, after hyphens
/// and between Japanese characters. Malformed bytes show as replacement characters.
void LayOutText(std::string_view text, const TextStyle& style, const TextBox& box,
                TextLayout& layout);

}  // namespace Tarvo

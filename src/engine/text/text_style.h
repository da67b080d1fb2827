#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Tarvo {

class Font;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// The share of the spare room that lies to the left of, or above, a text.
constexpr float ShareBefore(TextAlign align) {
    return float(align) / 2;
}
constexpr float ShareBefore(TextVerticalAlign align) {
    return float(align) / 2;
}

/// How a text looks. Lengths are in design units.
struct TextStyle {
    /// `Fonts::Normal()` when null.
    const Font* font = nullptr;
    float size = 32;
    Color color;
    /// How far the outline reaches beyond the letters.
    float outline = 0;
    Color outlineColor = Colors::BLACK;
    /// Where a copy of the outlined letters lies behind them, y up; there is none at zero.
    Vec2 shadow;
    Color shadowColor = Colors::BLACK;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    /// From one baseline to the next, as a multiple of `size`.
    float lineHeight = 1.2f;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// The room that a text has.
struct TextBox {
    /// In design units. A side of zero sets no limit.
    Vec2 size;
    /// Whether lines are broken to fit the width. A line feed always breaks.
    bool wrap = true;
    /// Whether the letters get smaller until the text fits, with no word cut in two. The outline
    /// and the shadow shrink with them.
    bool shrink = true;
    /// The most lines that shrinking accepts; zero for any number.
    int maxLines = 0;

    friend bool operator==(const TextBox&, const TextBox&) = default;
};

}  // namespace Tarvo

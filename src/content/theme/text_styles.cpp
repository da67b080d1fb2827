/*
 * Derives the styles from two roots, `Body` for plain letters and `Loud` for outlined ones, which
 * the others call or adjust.
 */
#include "content/theme/text_styles.h"

#include <cmath>

#include "engine/text/font.h"

namespace Tarvo::TextStyles {

TextStyle Body(float size, Color color) {
    return {.font = &Fonts::Normal(), .size = size, .color = color, .lineHeight = 1.25F};
}

TextStyle Caption(float size) {
    return Body(size, Palette::FADED_INK);
}

// Outline and shadow grow with the size but are rounded to whole units: size 40 gives an outline
// of 4 and a shadow 2 below the letters.
TextStyle Loud(float size, Color color) {
    return {.font = &Fonts::Header(),
            .size = size,
            .color = color,
            .outline = std::round(1.5F + size / 14),
            .outlineColor = Palette::INK,
            .shadow = {0, -std::round(size / 18)},
            .shadowColor = Palette::INK};
}

TextStyle Number(float size, Color color) {
    TextStyle style = Loud(size, color);
    style.font = &Fonts::Number();
    return style;
}

TextStyle CrateNumber(float scale) {
    return Number(43 * scale);
}

TextStyle Aligned(TextAlign align, TextStyle style) {
    style.align = align;
    return style;
}

}  // namespace Tarvo::TextStyles

/*
 * Plain data with a default for each label setting; nothing here checks or applies the values.
 */
#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Tarvo {

class Font;

/// A named set of label settings that templates can store. Labels do not read it.
struct UILabelStyle {
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
    enum class Alignment { Automatic, Left, Center, Right };
    enum class Effect { None, Shadow, Outline };
    enum class Modifier { None, Uppercase, Lowercase };
    enum class Overflow { Shrink, Cut, Grow, GrowDownward };

    std::string name;
    // A raw pointer, so the style neither owns the font nor keeps it alive.
    const Font* font = nullptr;
    /// The resource path of the font.
    std::string fontObject;
    int fontSize = 16;
    FontStyle fontStyle = FontStyle::Normal;
    Color fontColor = Colors::BLACK;
    Alignment alignment = Alignment::Automatic;
    // The whole-number and the fractional spacings are separate fields, and setting one pair does
    // not change the other.
    bool useFloatSpacing = false;
    int spacingX = 0;
    int spacingY = 0;
    float floatSpacingX = 0;
    float floatSpacingY = 0;
    bool useGradient = false;
    Color gradientTop = Colors::WHITE;
    // Both gradient colours have values even while `useGradient` is false, so the flag can be
    // turned on without setting them.
    Color gradientBottom{0.7f, 0.7f, 0.7f, 1};
    Effect effectStyle = Effect::None;
    Color effectColor = Colors::BLACK;
    Vec2 effectDistance{1, 1};
    Modifier modifier = Modifier::None;
    Overflow overflow = Overflow::Shrink;
    bool overflowEllipsis = false;
    int overflowWidth = 0;
    int overflowHeight = 0;
};

}  // namespace Tarvo

#pragma once

#include "engine/math/color.h"

/// The colors of texts and tinted shapes. They match those of assets/art/pieces/palette.svg.
namespace Tarvo::Palette {

/// The one color of outlines, and of text on anything light.
inline constexpr Color INK = Color::Hex(0x4A2A24);
inline constexpr Color FADED_INK = Color::Hex(0x96705A);
inline constexpr Color CREAM = Color::Hex(0xFFF4DC);
inline constexpr Color RED = Color::Hex(0xFF6655);
inline constexpr Color ORANGE = Color::Hex(0xFFA53D);
inline constexpr Color YELLOW = Color::Hex(0xFFD23F);
inline constexpr Color GREEN = Color::Hex(0x6FCF4F);
inline constexpr Color TEAL = Color::Hex(0x45CDB9);
inline constexpr Color BLUE = Color::Hex(0x55B6F5);
inline constexpr Color PURPLE = Color::Hex(0xB388F0);
inline constexpr Color PINK = Color::Hex(0xFF8AC2);
inline constexpr Color MINT = Color::Hex(0xD3F0E4);
inline constexpr Color COCOA = Color::Hex(0x63403A);
/// What dims the screen behind a dialog.
inline constexpr Color SHADE = Color::Hex(0x24120F).WithAlpha(0.72F);

}  // namespace Tarvo::Palette

#pragma once

#include "content/theme/palette.h"
#include "engine/text/text_style.h"

/// The few ways in which the game writes. All are centered, and follow the language's fonts.
namespace Tarvo::TextStyles {

/// Plain letters, for light backgrounds.
TextStyle Body(float size = 30, Color color = Palette::INK);
TextStyle Caption(float size = 24);

/// Outlined letters that stand on a lip and read on any background.
TextStyle Loud(float size = 40, Color color = Colors::WHITE);
TextStyle Number(float size = 40, Color color = Colors::WHITE);

/// For a crate that is `scale` times as large as a cell of the board.
TextStyle CrateNumber(float scale = 1);

TextStyle Aligned(TextAlign align, TextStyle style);

}  // namespace Tarvo::TextStyles

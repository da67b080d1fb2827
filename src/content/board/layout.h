#pragma once

#include "content/theme/sizes.h"
#include "engine/math/rect.h"

/// Where things are in the kitchen, in design units from the middle of the board's lowest row.
namespace Tarvo::KitchenLayout {

inline constexpr int COLUMNS = 5;
inline constexpr int ROWS = 7;
/// The column in the middle, at x = 0.
inline constexpr int MIDDLE_COLUMN = COLUMNS / 2;
inline constexpr float CELL = Sizes::CRATE;

/// Rows count from the top, as the board's do.
constexpr Vec2 CellAt(int column, int row) {
    return {float(column - MIDDLE_COLUMN) * CELL, float(ROWS - 1 - row) * CELL};
}

inline constexpr Rect PLAY_AREA{-COLUMNS * CELL / 2, -CELL / 2, COLUMNS* CELL, ROWS* CELL};
inline constexpr float PLAY_TOP = PLAY_AREA.y + PLAY_AREA.height;
/// A block that comes to rest above this line ends the game.
inline constexpr float DEAD_LINE = PLAY_TOP - 2 * CELL;
inline constexpr float COUNTER_TOP = PLAY_TOP + 60;

/// From the board's frame to the top of the chef's hat: what every window shows.
inline constexpr Rect STAGE{-356, PLAY_AREA.y - 20, 712, 1042};

}  // namespace Tarvo::KitchenLayout

#pragma once

#include <span>
#include <vector>

#include "board/rules/levels.h"

namespace Tarvo {

/// From this many blocks on, the falling one included, the draw helps the player.
inline constexpr int CROWDED_BLOCK_COUNT = 30;

/// The odds of the levels from `range.min` up on a crowded board. The level of each column's lowest
/// block is favored, less so at higher goals.
std::vector<int> NextBlockWeights(int goal, LevelRange range, std::span<const UnitData> resting);

/// Draws the level of a new block, which stays two below the goal.
int DrawNextBlockLevel(int goal, LevelRange range, std::span<const UnitData> resting,
                       bool isBlockFalling);

}  // namespace Tarvo

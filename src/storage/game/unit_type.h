#pragma once

namespace Tarvo {

/// The kinds of unit on the board. The numbers stand in saved games.
enum class UnitType {
    Block = 0,
    Coin = -11,
    Chest = -12,
    Bomb = -13,
    Shuffle = -14,
    LevelUpTop = -15,
    DoubleScore = -16,
    LevelUp = -21,
};

/// The highest block level: the last whose label has a suffix of its own, "2048ZZ". Levels, goals
/// and stages that are stored or loaded stay within it.
inline constexpr int BLOCK_LEVEL_MAX = 6811;

}  // namespace Tarvo

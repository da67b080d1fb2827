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

}  // namespace Tarvo

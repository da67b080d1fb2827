#pragma once

namespace Tarvo {

/// Effects on the board.
enum class VfxEffectType {
    Drop,
    Merge,
    Coin,
    Chest,
    Bomb,
    LevelUp,
    Shuffle,
    DoubleScore,
    BombOther,
    LevelUpTop
};

/// Effects in the interface, over the board.
enum class VfxUIEffectType {
    Bomb,
    BombOther,
    LevelUp,
    DoubleScore,
    TimeBonus,
    Shuffle,
    TimeUp,
    BoardFull
};

}  // namespace Tarvo

#pragma once

namespace Tarvo {

/// Points for one merge. `combo` counts the blocks absorbed earlier in this turn.
constexpr int MergeScore(int level, int absorbed, int combo) {
    return level * absorbed * (combo + 1);
}

/// The highest level of a coin unit that a saved game may hold: a coin of a thousand, far more than
/// the combos of any run gather into one.
inline constexpr int COIN_LEVEL_MAX = 998;

/// The coins that a coin unit is worth.
constexpr int CoinValue(int level) {
    return level + 2;
}

}  // namespace Tarvo

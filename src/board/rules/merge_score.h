#pragma once

namespace Tarvo {

/// Points for one merge. `combo` counts the blocks absorbed earlier in this turn.
constexpr int MergeScore(int level, int absorbed, int combo) {
    return level * absorbed * (combo + 1);
}

/// The coins that a coin unit is worth.
constexpr int CoinValue(int level) {
    return level + 2;
}

}  // namespace Tarvo

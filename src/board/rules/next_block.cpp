/*
 * Draws the level of a new block, with plain bounds while blocks are few and by weight once the
 * board is crowded. The weights favor levels that lie lowest in some column.
 */
#include "board/rules/next_block.h"

#include <numeric>

#include "core/numbers/math_util.h"

namespace Tarvo {
namespace {

constexpr int BASE_WEIGHT = 100;

int HighestNewLevel(int goal, LevelRange range) {
    // With a range of 1 to 4, goal 5 caps new blocks at 3, and from goal 6 on the range decides.
    return std::min(goal - 2, range.max);
}

/// 50 up to goal 11, then one less for each goal, down to 30.
int BonusWeight(int goal) {
    return 50 - std::clamp(goal - 11, 0, 20);
}

bool IsBlock(const UnitData& unit) {
    return unit.type == UnitType::Block;
}

bool IsLowestBlock(const UnitData& unit, std::span<const UnitData> resting) {
    // A larger y is further down. Coins and other kinds underneath do not matter.
    return IsBlock(unit) && std::ranges::none_of(resting, [&](const UnitData& other) {
               return IsBlock(other) && other.x == unit.x && other.y > unit.y;
           });
}

}  // namespace

std::vector<int> NextBlockWeights(int goal, LevelRange range, std::span<const UnitData> resting) {
    std::vector<int> weights;
    for (int level = range.min; level <= HighestNewLevel(goal, range); ++level) {
        const bool isFavored = std::ranges::any_of(resting, [&](const UnitData& unit) {
            return unit.level == level && IsLowestBlock(unit, resting);
        });
        // At goal 6 a favored level weighs 150 against 100, however many columns favor it.
        weights.push_back(BASE_WEIGHT + (isFavored ? BonusWeight(goal) : 0));
    }
    return weights;
}

int DrawNextBlockLevel(int goal, LevelRange range, std::span<const UnitData> resting,
                       bool isBlockFalling) {
    const int highest = HighestNewLevel(goal, range);
    const auto blocks = std::ranges::count_if(resting, IsBlock) + (isBlockFalling ? 1 : 0);
    // A falling block counts toward the crowd but favors no level. An empty range also ends here,
    // as it would leave no weights to choose from.
    if (blocks < CROWDED_BLOCK_COUNT || highest < range.min) {
        return MathUtil::RandomRange(range.min, highest);
    }
    const std::vector<int> weights = NextBlockWeights(goal, range, resting);
    return range.min + MathUtil::RandomChoice(weights, std::reduce(weights.begin(), weights.end()));
}

}  // namespace Tarvo

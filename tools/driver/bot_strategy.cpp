/*
 * Tries a falling block in each column it can reach, plays out the merges on a copy of the board
 * and picks the column with the lowest cost. Gravity and merging take turns until nothing merges
 * any more.
 */
#include "driver/bot_strategy.h"

#include <algorithm>
#include <limits>

#include "board/rules/merge_order.h"

namespace Tarvo::Bot {
namespace {

/// Lets the first block that can absorb its neighbors do so, the one in column `col` for choice.
bool MergeOnce(std::vector<UnitData>& blocks, int col) {
    // False sorts before true, so column `col` comes first, and within each group the blocks go
    // from the top down.
    std::ranges::stable_sort(
        blocks, {}, [col](const UnitData& block) { return std::pair(block.x != col, block.y); });
    // The survivor is a copy because erasing shifts the elements. After an erasure the loop is
    // left at once, as its iterators no longer hold.
    for (const UnitData survivor : blocks) {
        const auto absorbed = std::erase_if(blocks, [&](const UnitData& other) {
            return Reaches(survivor, other) && other.level == survivor.level;
        });
        if (absorbed == 0) continue;
        // A block of level 3 that absorbs two neighbors becomes level 5.
        std::ranges::find(blocks, survivor)->level += static_cast<int>(absorbed);
        return true;
    }
    return false;
}

/// High stacks are bad, and so is a block that buries a smaller one.
int Untidiness(const std::vector<UnitData>& blocks, BoardSize size) {
    int cost = 0;
    for (const UnitData& block : blocks) {
        const int height = size.rows - block.y;
        // With 7 rows, a block at y 6 costs 7 and one at y 2 costs 31.
        cost += 6 + height * height;
        for (const UnitData& below : blocks) {
            if (below.x != block.x || below.y != block.y + 1) continue;
            const int step = block.level - below.level;
            // Level 5 on level 3 costs 22, the other way round only 2.
            cost += step > 0 ? 14 + 4 * step : -step;
        }
    }
    return cost;
}

}  // namespace

int BestColumn(const std::vector<UnitData>& resting, int level, int leftmost, int rightmost,
               BoardSize size) {
    int best = leftmost;
    int lowestCost = std::numeric_limits<int>::max();
    for (int col = leftmost; col <= rightmost; ++col) {
        std::vector<UnitData> blocks = resting;
        std::erase_if(blocks, [](const UnitData& unit) { return unit.type != UnitType::Block; });
        blocks.push_back({UnitType::Block, level, col, 0});
        do {
            blocks = Compact(std::move(blocks), size);
        } while (MergeOnce(blocks, col));

        const int cost = Untidiness(blocks, size);
        // On a tie the column further left stays.
        if (cost < lowestCost) best = col;
        lowestCost = std::min(lowestCost, cost);
    }
    return best;
}

}  // namespace Tarvo::Bot

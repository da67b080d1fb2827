/*
 * Decides by place, kind, level and idleness which units may act on each other.
 */
#include "board/rules/merge_order.h"

#include <cstdlib>

namespace Tarvo {
namespace {

bool AreIdle(UnitType type, const MergeCandidate& a, const MergeCandidate& b) {
    return a.type == type && b.type == type && !a.isBusy && !b.isBusy;
}

}  // namespace

bool Reaches(const UnitData& unit, const UnitData& other) {
    // From (2, 3) this accepts (1, 3), (3, 3) and (2, 4). Without the test on y, (0, 2) would pass
    // too, since 2 - 1 is 1.
    return other.y >= unit.y && std::abs(other.x - unit.x) + other.y - unit.y == 1;
}

bool CanMerge(const MergeCandidate& a, const MergeCandidate& b) {
    return AreIdle(UnitType::Block, a, b) && a.level == b.level;
}

bool CanMergeCoin(const MergeCandidate& a, const MergeCandidate& b) {
    return AreIdle(UnitType::Coin, a, b);
}

bool HasMergePriority(const MergeCandidate& unit, std::span<const MergeCandidate> board) {
    return std::ranges::count_if(board, [&](const MergeCandidate& other) {
               // `board` may contain the unit itself: its distance is 0, so it is not counted.
               return Reaches(unit, other) && CanMerge(unit, other);
           }) >= 2;
}

}  // namespace Tarvo

#include "board/rules/gravity.h"

#include <algorithm>

namespace Tarvo {
namespace {

std::pair<int, int> BottomFirst(const UnitData& unit) {
    return {-unit.y, unit.x};
}

/// Calls `land` with each unit, from the bottom row up, and the row that it comes to rest in.
template <class Land>
void Stack(std::vector<UnitData>& units, BoardSize size, Land land) {
    std::ranges::stable_sort(units, {}, BottomFirst);
    // Not `std::ranges::unique`: the analysis's clang cannot read its result type in this library.
    const auto sameCell = [](const UnitData& a, const UnitData& b) {
        return BottomFirst(a) == BottomFirst(b);
    };
    units.erase(std::unique(units.begin(), units.end(), sameCell), units.end());

    std::vector<int> lowestFreeRow(size.cols, size.rows - 1);
    for (UnitData& unit : units) land(unit, lowestFreeRow.at(unit.x)--);
}

}  // namespace

std::vector<Fall> PlanFalls(std::vector<UnitData> units, BoardSize size) {
    std::vector<Fall> falls;
    Stack(units, size, [&](const UnitData& unit, int row) {
        if (row != unit.y) falls.push_back({unit.x, unit.y, row});
    });
    return falls;
}

std::vector<UnitData> Compact(std::vector<UnitData> units, BoardSize size) {
    Stack(units, size, [](UnitData& unit, int row) { unit.y = row; });
    std::ranges::sort(units, {}, BottomFirst);
    return units;
}

}  // namespace Tarvo

#pragma once

#include <vector>

#include "board/units/unit_data.h"

namespace Tarvo {

/// The rows include the spawn row, which is row 0.
struct BoardSize {
    int cols = 5;
    int rows = 7;
};

/// One unit's way down its column.
struct Fall {
    int x;
    int fromY;
    int toY;

    bool operator==(const Fall&) const = default;
};

/// The falls that close every gap, from the bottom row up and from the left. Each unit has a cell
/// of its own on the board.
std::vector<Fall> PlanFalls(std::vector<UnitData> units, BoardSize size);

/// The units where they come to rest, from the bottom row up and from the left. Of several in one
/// cell, the first is kept.
std::vector<UnitData> Compact(std::vector<UnitData> units, BoardSize size);

}  // namespace Tarvo

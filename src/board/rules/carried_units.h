#pragma once

#include <vector>

#include "board/rules/gravity.h"

namespace Tarvo {

/// The units as they enter a rebuilt stage: their compacted shape, from the bottom row up, with the
/// kinds and levels dealt over it at random.
std::vector<UnitData> Redeal(std::vector<UnitData> units, BoardSize size);

/// The blocks that a revive leaves: all but that share of the lowest, rounded down.
std::vector<UnitData> WithoutLowest(std::vector<UnitData> blocks, float share);

}  // namespace Tarvo

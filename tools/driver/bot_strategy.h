#pragma once

#include <vector>

#include "board/rules/gravity.h"

namespace Tarvo::Bot {

/// The column from `leftmost` to `rightmost` where a block of that level leaves the tidiest board,
/// going by a rough forecast of its merges.
int BestColumn(const std::vector<UnitData>& resting, int level, int leftmost, int rightmost,
               BoardSize size);

}  // namespace Tarvo::Bot

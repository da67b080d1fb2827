#pragma once

#include <algorithm>

#include "board/units/unit_data.h"
#include "storage/game/capped_sum.h"

namespace Tarvo {

/// Block levels, both ends included.
struct LevelRange {
    int min = 0;
    int max = 0;

    bool operator==(const LevelRange&) const = default;
};

/// How the levels of new blocks follow the goal.
struct LevelRules {
    LevelRange initial{1, 4};
    /// The last goal that is played with the initial range.
    int risesAboveGoal = 10;
    /// How far the lowest level lags behind once the range rises.
    int minLag = 1;
};

/// One above the best goal cleared, but no more than the stage may ask for, nor than the highest
/// block level.
constexpr int GoalLevel(int stage, int lastClearedGoal, int firstStageGoalMax) {
    return std::min(
        {CappedSum(stage, firstStageGoalMax - 1), CappedSum(lastClearedGoal, 1), BLOCK_LEVEL_MAX});
}

/// The first stage that asks for `goal`, or else stage 1.
constexpr int StageOfGoal(int goal, int lastClearedGoal, int firstStageGoalMax) {
    constexpr int SEARCH_MARGIN = 10;
    for (int stage = 1; stage <= std::min(goal, BLOCK_LEVEL_MAX) + SEARCH_MARGIN; ++stage) {
        if (GoalLevel(stage, lastClearedGoal, firstStageGoalMax) == goal) return stage;
    }
    return 1;
}

constexpr LevelRange UnitLevelRange(int stage, int goal, const LevelRules& rules) {
    const int rise = goal - rules.risesAboveGoal;
    if (stage == 1 || rise <= 0) return rules.initial;
    return {rules.initial.min + rise - rules.minLag, rules.initial.max + rise};
}

/// A block that the stage's range has left behind.
constexpr bool IsOutgrown(const UnitData& unit, LevelRange range) {
    return unit.type == UnitType::Block && unit.level < range.min;
}

/// The block that an even user level offers.
constexpr int RewardBlockLevel(int goal, LevelRange range) {
    return std::min(goal - 1, range.max + 1);
}

}  // namespace Tarvo

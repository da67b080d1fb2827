#pragma once

#include <algorithm>
#include <functional>
#include <span>

#include "board/units/unit_data.h"

namespace Tarvo {

/// What a block that can absorb two or more others gets added to its action id before each pass.
inline constexpr int MERGE_PRIORITY_BONUS = 30;

/// A unit as the merge rules see it.
struct MergeCandidate : UnitData {
    /// It moves, or is the target of an action that is under way.
    bool isBusy = false;
};

/// A unit acts on its neighbors to the left, to the right and below, but never on the one above.
bool Reaches(const UnitData& unit, const UnitData& other);

/// Two idle blocks of one level.
bool CanMerge(const MergeCandidate& a, const MergeCandidate& b);
/// Two idle coins of any value.
bool CanMergeCoin(const MergeCandidate& a, const MergeCandidate& b);

/// Whether the unit earns the bonus.
bool HasMergePriority(const MergeCandidate& unit, std::span<const MergeCandidate> board);

/// Puts units into the order in which they act: the highest action id first. Ties stay as they are,
/// so that a game can be replayed.
template <class Units, class ActionIdOf>
void SortByActionId(Units& units, ActionIdOf actionIdOf) {
    std::ranges::stable_sort(units, std::greater<>(), actionIdOf);
}

}  // namespace Tarvo

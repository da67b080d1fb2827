/*
 * Keeps the board as a grid of hashes beside a list of units, and answers the questions of
 * movement, spawning, items and defeat from the two. A query goes from a cell to its hash and from
 * there, by a linear search of `units`, to the unit, so a hash whose unit has left the list yields
 * null. Whoever adds or removes a unit must therefore change both. Item mode follows the same
 * rule: `SetKeepedUnit` takes the current unit out of grid and list, and `ExitItemMode` returns it
 * to both or releases it.
 */
#include "board/model/game_model.h"

#include <algorithm>
#include <array>

#include "core/collections/list_extension.h"
#include "engine/base/log.h"

namespace Tarvo {
namespace {

constexpr const char* NO_KEPT_UNIT = "[FAILED] SetKeepedUnit():: keepedUnit is NULL";

bool IsLeveledBlock(const Ref<UnitBase>& unit) {
    return unit && unit->type() == UnitType::Block && unit->level() > 0;
}

int ChoiceOrNone(const std::vector<int>& columns) {
    return columns.empty() ? -1 : ListExtension::Choice(columns);
}

/// The third ring is a diamond with the corners of the 5 by 5 square filled in.
bool IsWithinRing(int dx, int dy, int dist) {
    const int steps = std::abs(dx) + std::abs(dy);
    // At `dist` 3, (2, 2) is four steps away and gets in by the second clause, while (3, 1), also
    // four, stays out. The test for `steps > 0` drops the unit's own cell.
    return steps > 0 && (steps <= dist || (dist == 3 && std::abs(dx) == 2 && std::abs(dy) == 2));
}

GameModel::Offsets Ring(int dist) {
    GameModel::Offsets ring;
    for (int dy = -dist; dy <= dist; ++dy) {
        for (int dx = -dist; dx <= dist; ++dx) {
            if (IsWithinRing(dx, dy, dist)) ring.emplace_back(dx, dy);
        }
    }
    return ring;
}

}  // namespace

const GameModel::Offsets GameModel::aroundOffset1 = Ring(1);
const GameModel::Offsets GameModel::aroundOffset2 = Ring(2);
const GameModel::Offsets GameModel::aroundOffset3 = Ring(3);

// `env` is declared before the two columns and so is set before `cols()` reads it. With 5 columns
// both start at 2.
GameModel::GameModel(GameEnvironment& environment)
    : env(environment), centerCol(cols() / 2), lastCol(centerCol) {
    ClearGrid();
}

void GameModel::ClearGrid() {
    // There is one row more than `GetCell` reads: `SetCell` accepts y == rows(), but that cell
    // still reads as -1.
    grids.assign(rows() + 1, std::vector(cols(), 0));
}

int GameModel::GetCell(int x, int y) const {
    return x < 0 || y < 0 || x >= cols() || y >= rows() ? -1 : grids[y][x];
}

Ref<UnitBase> GameModel::GetUnitByHash(int hash) const {
    // Covers both the 0 of an empty cell and the -1 that `GetCell` gives outside the board.
    if (hash <= 0) return {};
    const auto found =
        std::ranges::find(units, hash, [](const auto& unit) { return unit->hash(); });
    return found == units.end() ? Ref<UnitBase>() : *found;
}

GameModel::Units GameModel::UnitsOnGrid() const {
    Units found;
    for (int y = 0; y < rows(); ++y) {
        for (int x = 0; x < cols(); ++x) {
            if (const Ref<UnitBase> unit = GetUnit(x, y)) found.push_back(unit);
        }
    }
    return found;
}

bool GameModel::IsBlocked(int x, int y, bool exceptItems) const {
    // A cell outside the board reads as -1 and so counts as free in both modes; callers that walk
    // sideways or down must check the bounds themselves.
    if (!exceptItems) return GetCell(x, y) > 0;
    const Ref<UnitBase> unit = GetUnit(x, y);
    return unit && !unit->isCoinOrChest();
}

int GameModel::GetBottom(int x, int y, int hash, bool exceptItems) const {
    for (int row = y; row < rows(); ++row) {
        // The unit's own hash is skipped, or it would block itself. With 7 rows and the first
        // other unit in row 5, the result is 4; in an empty column it is 6.
        if (GetCell(x, row) != hash && IsBlocked(x, row, exceptItems)) return row - 1;
    }
    return rows() - 1;
}

int GameModel::Space(int x, int y, int step, bool exceptItems) const {
    const int row = std::max(y, DEAD_ROW);
    int count = 0;
    for (int col = x + step; col >= 0 && col < cols() && !IsBlocked(col, row, exceptItems);
         col += step) {
        ++count;
    }
    return count;
}

float GameModel::Limit(const UnitBase& unit, int step, bool exceptItems) const {
    // Once the transform is lower than its row's own y, the unit already reaches into the row
    // below, so the neighbors there decide how far it can go. The last row has none below it.
    const bool isEnteringNextRow =
        unit.y() < rows() - 1 && unit.transform().localPosition().y < GetRealY(unit.y());
    const int row = unit.y() + (isEnteringNextRow ? 1 : 0);
    return GetRealX(unit.x() + step * Space(unit.x(), row, step, exceptItems));
}

bool GameModel::CanDrag(const UnitBase& unit) const {
    return unit.isDraggable() &&
           GetLeftSpace(unit.x(), unit.y(), true) + GetRightSpace(unit.x(), unit.y(), true) > 0;
}

bool GameModel::IsEmptyCol(int x, bool exceptItems) const {
    return x >= 0 && x < cols() && !IsBlocked(x, DEAD_ROW, exceptItems);
}

std::vector<int> GameModel::GetEmptyCols(bool exceptItems) const {
    std::vector<int> columns;
    for (int x = 0; x < cols(); ++x) {
        if (IsEmptyCol(x, exceptItems)) columns.push_back(x);
    }
    return columns;
}

int GameModel::GetEmptyCol(int last, bool exceptItems) const {
    // `last` may be -1 or off the board: `IsEmptyCol` rejects it and the random choice takes over.
    return IsEmptyCol(last, exceptItems) ? last : ChoiceOrNone(GetEmptyCols(exceptItems));
}

int GameModel::GetEmptyColForItem(bool exceptCenterTop) const {
    std::vector<int> roomy = GetEmptyCols(false);
    // A column is roomy when it is free in both the dead row and the danger row.
    std::erase_if(roomy, [this](int x) { return IsBlocked(x, DANGER_ROW, false); });
    return ChoiceOrNone(roomy.empty() && !exceptCenterTop ? GetEmptyCols(false) : roomy);
}

GameModel::Units GameModel::GetAroundUnit(const UnitBase& unit, int dist) const {
    static const std::array<const Offsets*, 3> RINGS{&aroundOffset1, &aroundOffset2,
                                                     &aroundOffset3};
    Units around = dist > 3 ? units : Units();
    if (dist >= 1 && dist <= 3) {
        for (const Vec2i& step : *RINGS.at(dist - 1)) {
            around.push_back(GetUnit(unit.x() + step.x, unit.y() + step.y));
        }
    }
    // Drops the nulls that `GetUnit` gave for empty cells and cells off the board, along with
    // coins and other kinds. With `dist` above 3 the list starts from all units, so `unit` itself
    // can be in it.
    std::erase_if(around, std::not_fn(IsLeveledBlock));
    return around;
}

void GameModel::ReorderUnits(const Ref<UnitBase>& topUnit, bool calcNewOrder) {
    Units drawn = removedUnits;
    std::erase_if(drawn, [](const auto& unit) { return !unit->isMoving(); });
    drawn.insert(drawn.end(), units.begin(), units.end());
    if (calcNewOrder) {
        // Removed units that still move stand first in the list, and the stable sort keeps them
        // ahead of a live unit in the same cell.
        std::ranges::stable_sort(drawn, {},
                                 [](const auto& unit) { return std::pair(unit->y(), unit->x()); });
        for (int order = 0; const auto& unit : drawn) unit->SetOrderId(order++);
    }
    if (topUnit) topUnit->IncrActionId();
    std::ranges::stable_sort(drawn, {}, [](const auto& unit) { return unit->orderId(); });
    for (int order = 1; const auto& unit : drawn) unit->SetSortingOrder(order++);
}

void GameModel::CalcActionIds() {
    Units resting = UnitsOnGrid();
    // The highest id gets 0: ids 9, 4 and 7 become 0, 2 and 1. Ties keep the grid order of
    // `UnitsOnGrid`.
    std::ranges::stable_sort(resting, std::greater(),
                             [](const auto& unit) { return unit->actionId(); });
    int id = 0;
    for (const auto& unit : resting) unit->SetActionId(id++, false);
    UnitBase::ResetActionId(id + 1);
}

std::vector<UnitData> GameModel::RemoveUnits(int goal) {
    std::vector<UnitData> blocks;
    // The exchange empties the member before the loop starts, so nothing that runs during
    // `Release` can change the list being walked. The data is copied out before its unit is
    // released.
    for (const auto& unit : std::exchange(units, {})) {
        if (IsLeveledBlock(unit)) blocks.push_back(unit->ToUnitData());
        unit->Release();
    }
    for (const auto& unit : std::exchange(removedUnits, {})) unit->Release();
    ClearGrid();

    // Only the first match goes: levels 3, 6, 6 with a goal of 6 leave 3 and 6.
    const auto served = std::ranges::find(blocks, goal, &UnitData::level);
    if (served != blocks.end()) blocks.erase(served);
    return blocks;
}

bool GameModel::HasBlockInRow(int y) const {
    return std::ranges::any_of(grids[y], [this](int hash) {
        const Ref<UnitBase> unit = GetUnitByHash(hash);
        return unit && unit->type() == UnitType::Block;
    });
}

bool GameModel::CheckDead() {
    // Refreshes `isDanger` even when the run is over, as both rows are looked at on each call.
    isDanger = HasBlockInRow(DANGER_ROW);
    return HasBlockInRow(DEAD_ROW);
}

void GameModel::EnterItemMode(ProductItemType type) {
    isItemMode = true;
    currItemType = type;
}

void GameModel::SetKeepedUnit() {
    keepedUnit = currUnit;
    if (!keepedUnit) return Log::Error(NO_KEPT_UNIT);
    // `currUnit` keeps pointing at the unit; only the grid and the list let go of it. Its x and y
    // stay as they are, since `ExitItemMode` uses them to find the cell again.
    grids[keepedUnit->y()][keepedUnit->x()] = 0;
    std::erase(units, keepedUnit);
    keepedUnit->PauseTween();
}

void GameModel::ExitItemMode(bool restoreKeepedUnit, bool checkError) {
    // Clearing the field first means that a second call finds nothing to restore or release. Item
    // mode ends in either case.
    const Ref<UnitBase> kept = std::exchange(keepedUnit, {});
    isItemMode = false;
    if (!kept) {
        if (checkError) Log::Error(NO_KEPT_UNIT);
        return;
    }
    if (!restoreKeepedUnit) return kept->Release();
    currUnit = kept;
    grids[kept->y()][kept->x()] = kept->hash();
    units.push_back(kept);
    kept->ResumeTween();
}

bool GameModel::CanUseItem(ProductItemType type) const {
    switch (type) {
        case ProductItemType::shuffle: return CanUseItem_Shuffle();
        case ProductItemType::bomb: return CanUseItem_Bomb();
        case ProductItemType::levelUp: return CanUseItem_LevelUp();
        default: return false;
    }
}

long GameModel::ItemTargetCount() const {
    return std::ranges::count_if(
        units, [this](const auto& unit) { return unit != currUnit && IsLeveledBlock(unit); });
}

}  // namespace Tarvo

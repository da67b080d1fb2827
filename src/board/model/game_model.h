#pragma once

#include <vector>

#include "board/environment/game_environment.h"
#include "board/units/unit_base.h"
#include "engine/math/vector.h"
#include "storage/game/economy_types.h"

namespace Tarvo {

/// The board as data. Column 0 is at the left; row 0 is the spawn line at the top. It never moves a
/// unit on the screen. With `exceptItems`, a query sees through coins and chests.
class GameModel : public Object {
public:
    using Units = std::vector<Ref<UnitBase>>;

    /// A block that rests in the first of these rows ends the run; one in the second is a danger.
    static constexpr int DEAD_ROW = 1;
    static constexpr int DANGER_ROW = 2;

    explicit GameModel(GameEnvironment& environment);

    const Ref<GameEnvironment> env;
    /// By row, then column: the hash of the cell's unit, or 0. The game screen writes it.
    std::vector<std::vector<int>> grids;
    /// The live units, the current one included, oldest first.
    Units units;
    /// Off the grid, but perhaps still moving; they are released when the turn has settled.
    Units removedUnits;
    /// The unit that the player steers.
    Ref<UnitBase> currUnit;
    int centerCol;
    /// Where the last unit landed, and the next one enters if it can.
    int lastCol;
    /// As of the last `CheckDead`.
    bool isDanger = false;

    using Offsets = std::vector<Vec2i>;
    /// The cells that `GetAroundUnit` looks at, as steps from the unit, row by row from the top
    /// and left to right: the nearest four, those within two steps, and the 5 by 5 square with the
    /// four cells three steps straight away.
    static const Offsets aroundOffset1;
    static const Offsets aroundOffset2;
    static const Offsets aroundOffset3;

    bool isItemMode = false;
    /// The current unit while it is set aside for an item.
    Ref<UnitBase> keepedUnit;
    ProductItemType currItemType = ProductItemType::unit;

    int cols() const { return env->gridCols; }
    int rows() const { return env->gridRows; }

    /// -1 outside the board.
    int GetCell(int x, int y) const;
    /// Throws `std::out_of_range` outside the grid.
    void SetCell(int x, int y, int hash) { grids.at(y).at(x) = hash; }
    void ClearGrid();
    Ref<UnitBase> GetUnitByHash(int hash) const;
    Ref<UnitBase> GetUnit(int x, int y) const { return GetUnitByHash(GetCell(x, y)); }
    /// From the top row down and from the left.
    Units UnitsOnGrid() const;

    int GetGridX(float x) const { return env->GetGridX(x); }
    int GetGridY(float y, bool forceCeil) const { return env->GetGridY(y, forceCeil); }
    float GetRealX(int x) const { return env->GetRealX(x); }
    float GetRealY(int y) const { return env->GetRealY(y); }

    /// The row that the unit `hash` would land on from (x, y); y - 1 when that cell is taken.
    int GetBottom(int x, int y, int hash, bool exceptItems) const;
    /// The free cells to one side. The spawn line is judged by the row below it.
    int GetLeftSpace(int x, int y, bool exceptItems) const { return Space(x, y, -1, exceptItems); }
    int GetRightSpace(int x, int y, bool exceptItems) const { return Space(x, y, 1, exceptItems); }
    /// The local x's between which the unit can be dragged.
    float GetLeftLimit(const UnitBase& unit, bool exceptItems) const {
        return Limit(unit, -1, exceptItems);
    }
    float GetRightLimit(const UnitBase& unit, bool exceptItems) const {
        return Limit(unit, 1, exceptItems);
    }
    bool CanDrag(const UnitBase& unit) const;

    /// The columns that a unit can enter.
    std::vector<int> GetEmptyCols(bool exceptItems) const;
    /// `last` when it is one of them, else one at random; -1 when the board is full.
    int GetEmptyCol(int last, bool exceptItems) const;
    bool IsEmptyCol(int x, bool exceptItems) const;
    /// Prefers, and with `exceptCenterTop` insists on, a column that is free in the danger row too.
    int GetEmptyColForItem(bool exceptCenterTop) const;

    /// The blocks within `dist` cells; from 4 on, every block.
    Units GetAroundUnit(const UnitBase& unit, int dist) const;

    /// Sets the drawing order: anew from the top left with `calcNewOrder`, and `topUnit` last.
    void ReorderUnits(const Ref<UnitBase>& topUnit, bool calcNewOrder);
    /// Renumbers the resting units from 0, the one that acted last first.
    void CalcActionIds();

    /// Releases every unit, and gives the blocks but for one of the level `goal`.
    std::vector<UnitData> RemoveUnits(int goal);
    bool CheckDead();

    void EnterItemMode(ProductItemType type);
    /// Takes the current unit off the grid and holds its motion.
    void SetKeepedUnit();
    /// Puts the kept unit back, or releases it.
    void ExitItemMode(bool restoreKeepedUnit, bool checkError);
    /// Each item needs leveled blocks other than the current unit: two to swap, one for the others.
    bool CanUseItem(ProductItemType type) const;
    bool CanUseItem_Shuffle() const { return ItemTargetCount() >= 2; }
    bool CanUseItem_Bomb() const { return ItemTargetCount() >= 1; }
    bool CanUseItem_LevelUp() const { return ItemTargetCount() >= 1; }

private:
    long ItemTargetCount() const;
    bool IsBlocked(int x, int y, bool exceptItems) const;
    bool HasBlockInRow(int y) const;
    int Space(int x, int y, int step, bool exceptItems) const;
    float Limit(const UnitBase& unit, int step, bool exceptItems) const;
};

}  // namespace Tarvo

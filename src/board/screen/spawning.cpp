/*
 * Puts units on the board and keeps the queue of what comes next. SpawnCurrentUnit finds a column,
 * reads the head of unitQueue_ and has SpawnUnit place it and take it off the queue; Serve then
 * makes it the current unit, shows the next block and saves the run. GetNextUnit only looks, or
 * adds a block when it finds none, so the removal is a step of its own. When no column is found
 * for the unit to serve, control goes to OnBoardFull.
 */
#include <algorithm>

#include "board/effects/template_pool.h"
#include "board/environment/game_environment.h"
#include "board/environment/unit_drag_guide.h"
#include "board/model/game_model.h"
#include "board/rules/next_block.h"
#include "board/screen/panel_game.h"
#include "board/units/unit_base.h"
#include "engine/base/log.h"
#include "storage/game/game_data.h"

namespace Tarvo {

PanelGame::Unit PanelGame::PlaceUnit(const UnitData& data) {
    const Unit unit = TemplatePool::instance().SpawnUnit(
        data.type, *env->widCanvas, {env->GetRealX(data.x), env->GetRealY(data.y), 0});
    unit->Init(data.level, *model_, data.x, data.y);
    unit->onDropped().AddListener({this, &PanelGame::OnDropped});
    unit->onDropFinished().AddListener({this, &PanelGame::OnDropFinished});
    unit->onHitCoin().AddListener({this, &PanelGame::HitCoin});
    unit->onHitChest().AddListener({this, &PanelGame::HitChest});
    unit->object().SetName(fmt::format("{}:{}", NameOf(data.type), data.level));

    // A unit above the board, with a negative row, is listed in units but holds no cell.
    if (data.y >= 0) model_->SetCell(data.x, data.y, unit->hash());
    model_->units.push_back(unit);
    // With a lowest new level of 3, a first block of level 2 sets the mark to 3, and a later one
    // of level 6 raises it to 6.
    if (data.type == UnitType::Block)
        levelMax_ = std::max({levelMax_, unitLevels_.min, data.level});
    return unit;
}

/// The kinds that cannot be steered choose their own column. None without a column.
PanelGame::Unit PanelGame::SpawnUnit(UnitType type, int level, int x, int y, bool removeNextQueue) {
    if (x == -1) return {};
    if (type == UnitType::Coin || type == UnitType::Chest || type == UnitType::LevelUpTop) {
        x = model_->GetEmptyColForItem(type == UnitType::LevelUpTop);
        if (x == -1) {
            Log::Error("SpawnUnit({{type}}):: x == -1");
            return {};
        }
    }
    const Unit unit = PlaceUnit({type, level, x, y});
    if (type == UnitType::Block) env->PlayAnim_Spawn();
    if (removeNextQueue) RemoveNextUnit(type, level);
    return unit;
}

/// Serves a block of `level`, or for 0 the head of the queue. Without room for it, the run ends.
void PanelGame::SpawnCurrentUnit(int level) {
    const int col = model_->GetEmptyCol(model_->lastCol, false);
    // Tested before GetNextUnit, which can add to the queue.
    if (col == -1) return OnBoardFull();

    const UnitData next = level == 0 ? GetNextUnit(false) : UnitData{UnitType::Block, level};
    const Unit unit = SpawnUnit(next.type, next.level, col, 0, true);
    // A kind that picks its own column can still find none, although col is valid.
    unit ? Serve(*unit, next.type != UnitType::Block) : OnBoardFull();
}

void PanelGame::Serve(UnitBase& unit, bool dropAtOnce) {
    // Set before GetNextUnit below: a level drawn there treats the current unit as falling, not as
    // resting.
    model_->currUnit = unit;
    env->HideNextUnit(false);
    guide->SetBlock(unit.type() == UnitType::Block ? unit.level() : -1);
    dropAtOnce ? unit.Drop(true) : unit.Shoot(false);
    env->ShowNextUnit(GetNextUnit(true));
    GameData::instance().AddEarnedUnit(unit.level());
    // Last, so the saved queue holds the block just shown as next, even if it was drawn in this
    // call.
    SaveGameStatus();
}

/// The head of the queue or its first block; a new block joins the queue when there is none.
UnitData PanelGame::GetNextUnit(bool onlyBlockType) {
    // For a queue of coin, block 4, block 5 this finds block 4 when only blocks count, and the
    // coin otherwise.
    const auto next = onlyBlockType
                          ? std::ranges::find(unitQueue_, UnitType::Block, &UnitData::type)
                          : unitQueue_.begin();
    if (next != unitQueue_.end()) return *next;
    unitQueue_.push_back({UnitType::Block, GetNextBlockUnitLevel()});
    return unitQueue_.back();
}

UnitData PanelGame::AddNextUnit(const UnitData& data, bool clearOthers) {
    if (clearOthers) unitQueue_.clear();
    unitQueue_.insert(unitQueue_.begin(), data);
    return data;
}

void PanelGame::RemoveNextUnit(UnitType type, int level) {
    // A unit that differs from the head in kind or level leaves the queue as it is.
    if (IsNextUnit(type, level)) unitQueue_.erase(unitQueue_.begin());
}

bool PanelGame::IsNextUnit(UnitType type, int level) const {
    return !unitQueue_.empty() && unitQueue_[0].type == type && unitQueue_[0].level == level;
}

int PanelGame::GetNextBlockUnitLevel() const {
    std::vector<UnitData> resting;
    bool isBlockFalling = false;
    for (const Unit& unit : model_->units) {
        if (unit == model_->currUnit) {
            isBlockFalling = unit->type() == UnitType::Block;
        } else {
            resting.push_back(unit->ToUnitData());
        }
    }
    return DrawNextBlockLevel(goal_, unitLevels_, resting, isBlockFalling);
}

}  // namespace Tarvo

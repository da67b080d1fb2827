/*
 * Runs a turn from the landing of a unit to the serving of the next. A landing, a used item or a
 * kept board starts RunTurn, which raises the blocker and lets Settle alternate falls and hits
 * until the board is at rest. EndTurn or EndItemTurn then decides how play goes on. The model's
 * grid holds unit hashes and each unit its own coordinates, and MoveCell changes both together.
 */
#include <algorithm>

#include "board/environment/game_environment.h"
#include "board/model/game_model.h"
#include "board/screen/panel_game.h"
#include "board/units/unit_base.h"
#include "engine/base/log.h"
#include "engine/routine/waits.h"
#include "storage/game/game_data.h"
#include "ui/feedback/sound_util.h"
#include "ui/feedback/vibration_control.h"

namespace Tarvo {
namespace {

bool IsAnyMoving(const std::vector<Ref<UnitBase>>& units) {
    return std::ranges::any_of(units, [](const Ref<UnitBase>& unit) { return unit->isMoving(); });
}

std::string TextOf(const Ref<UnitBase>& unit) {
    return unit ? unit->ToString() : "";
}

}  // namespace

/// A falling unit has come down by one row.
void PanelGame::OnDropped(UnitBase& unit) {
    WarnInItemMode(unit);
    ClearRemovedUnits();
    const int col = VisualCol(unit);
    const int row = model_->GetGridY(unit.transform().localPosition().y, false);
    // Nothing has changed cells, so there is nothing to collect or move.
    if (col == unit.x() && row == unit.y()) return;
    CollectOverlapped(unit, col);
    // If the cell is still occupied after collecting, the unit keeps its former cell in the grid,
    // so no other unit's entry is overwritten.
    if (model_->GetCell(col, row) == 0) MoveCell(unit, col, row);
}

void PanelGame::OnDropFinished(UnitBase& unit) {
    WarnInItemMode(unit);
    ClearTouch();
    model_->currUnit = nullptr;
    // Motion is cleared before the drop clip starts, since ClearMotion puts the animator back to
    // idle and would cut the clip short.
    unit.ClearMotion();
    unit.PlayAnim(UnitBase::ANIM_STATE_DROP);
    env->SpawnVfxEffect(VfxEffectType::Drop, unit.transform().localPosition());

    // The column is the one where the unit is seen, which a drag may have changed since its last
    // recorded cell. The row stays as recorded.
    const int col = VisualCol(unit);
    SnapToCol(unit, col);
    CollectOverlapped(unit, col);
    if (col != unit.x()) MoveCell(unit, col, unit.y());
    if (unit.type() == UnitType::Block) model_->lastCol = col;

    SoundUtil::PlaySFX("SFX_block_drop");
    VibrationControl::Vibrate(VibrationStyle::LIGHT);
    CheckMove(unit);
}

void PanelGame::WarnInItemMode(const UnitBase& unit) const {
    if (!model_->isItemMode) return;
    Log::Warning("OnDropped({}[{}:{}]):: CURR={} / KEEP={}", unit.ToString(), NameOf(unit.type()),
                 unit.level(), TextOf(model_->currUnit), TextOf(model_->keepedUnit));
}

// Vacate needs the old coordinates, so SetGridPos has to come last.
void PanelGame::MoveCell(UnitBase& unit, int col, int row) {
    Vacate(unit);
    model_->SetCell(col, row, unit.hash());
    unit.SetGridPos(col, row);
}

void PanelGame::Vacate(const UnitBase& unit) {
    // The cell is emptied only while it still holds this unit's hash. If another unit has been
    // entered there since, its entry stays.
    if (model_->GetCell(unit.x(), unit.y()) == unit.hash()) model_->SetCell(unit.x(), unit.y(), 0);
}

/// Collects the coins and chests of that column in the unit's own row and those that it overlaps.
void PanelGame::CollectOverlapped(const UnitBase& unit, int col) {
    if (unit.isCoinOrChest()) return;
    for (const int row : env->GetOverlapGridY(unit.transform().localPosition().y, unit.y())) {
        Collect(model_->GetUnit(col, row));
    }
}

void PanelGame::CheckMove(Unit landed) {
    turn_ = StartRoutine(RunTurn(TurnCause::Landing, landed));
}

void PanelGame::CheckItemUse() {
    turn_ = StartRoutine(RunTurn(TurnCause::Item, nullptr));
}

// Used for a board kept from the previous stage. If that board turns out dead, EndTurn calls
// OnBoardFull instead of OnGameOver.
void PanelGame::CheckEmptySpace() {
    turn_ = StartRoutine(RunTurn(TurnCause::KeptBoard, nullptr));
}

Routine PanelGame::RunTurn(TurnCause cause, Unit landed) {
    navigationController->ToggleBlockerPanel(true);
    // The count is compared after the turn, so the merge step completes only when this very turn
    // has merged something.
    const int mergesBefore = GameData::instance().GetMergeCount();
    isWaitingDropAndHit_ = true;
    currDroppedUnit_ = landed;

    try {
        co_await Settle(cause);
    } catch (...) {
        // Play goes on from whatever the board holds, rather than ending behind the blocker.
        Log::Exception(std::current_exception());
        // Dirty marks and a combo from the broken turn would otherwise carry over into the next
        // one.
        for (const Unit& unit : model_->units) unit->SetDirty(false);
        env->ResetCombo();
    }

    // Reached after success and failure alike, so the blocker comes down and the turn is ended
    // either way.
    ReleaseScreen();
    if (GameData::instance().GetMergeCount() != mergesBefore) {
        CompleteTutorialStep(TutorialStep::first_merge);
    }
    cause == TurnCause::Item ? EndItemTurn() : EndTurn(cause);
}

/// Gravity and hits take turns until nothing changes; then the combo is paid out.
Routine PanelGame::Settle(TurnCause cause) {
    while (isWaitItemAction_) co_await NextFrame();
    // A landing with nothing in motion goes straight to gravity. The other causes wait for at
    // least one frame.
    if (cause != TurnCause::Landing || IsAnyMoving(model_->units)) co_await WaitEndOfMovingAsync();
    // The loop ends with a round that finds neither a fall nor a hit. If units fall and merge in
    // round one, round two still runs, as the merge may have left a gap or a new pair.
    for (bool changed = true; changed;) {
        const bool fell = DropUnit();
        if (fell) co_await WaitEndOfMovingAsync();
        const bool hit = CheckHit();
        if (hit) co_await WaitEndOfMovingAsync();
        changed = fell || hit;
    }
    env->UpdateCombo();
    // Whatever the combo sets in motion comes to rest before the turn ends.
    co_await WaitEndOfMovingAsync();
}

void PanelGame::ReleaseScreen() {
    navigationController->ToggleBlockerPanel(false);
    isWaitingDropAndHit_ = false;
    currDroppedUnit_ = nullptr;
}

// The board is saved before the next unit is spawned. Death is tested before the goal, so a turn
// that meets both conditions does not clear the stage.
void PanelGame::EndTurn(TurnCause cause) {
    model_->CalcActionIds();
    SaveGameStatus();
    if (model_->CheckDead()) return cause == TurnCause::Landing ? OnGameOver() : OnBoardFull();
    if (levelMax_ >= goal_) return OnStageClear();

    SpawnCurrentUnit();
    if (willDead_) return;
    model_->ReorderUnits(model_->currUnit, true);
    CheckPanelQueue();
}

/// Returns whether any unit fell.
bool PanelGame::DropUnit() {
    ClearTouch();
    std::vector<UnitData> cells;
    for (const Unit& unit : model_->UnitsOnGrid()) cells.push_back(unit->ToUnitData());

    // The falls are planned on copies of the cells. The units themselves change only in the loop
    // below.
    const std::vector<Fall> falls = PlanFalls(std::move(cells), boardSize());
    for (const Fall& fall : falls) {
        // Each unit is found by its starting cell, so the order of the falls matters. With units
        // in rows 4 and 5 above an empty row 6, the fall from 5 to 6 must come before that from 4
        // to 5, or the lookup in row 5 would find the wrong unit.
        const Unit unit = model_->GetUnit(fall.x, fall.fromY);
        MoveCell(*unit, fall.x, fall.toY);
        const Callback<bool> bounce(this, [unit](bool moved) {
            if (moved) unit->PlayAnim(UnitBase::ANIM_STATE_DROP_AUTO);
        });
        // The grid already shows the unit in its new row while the picture is still on its way, so
        // callers wait for the motion before they check for hits.
        unit->MoveTo({model_->GetRealX(fall.x), model_->GetRealY(fall.toY), 0}, bounce);
    }
    return !falls.empty();
}

/// A dialog on top holds the turn up too: what the turn set moving next would not be paused.
Routine PanelGame::WaitEndOfMovingAsync() {
    for (bool isMoving = true; isMoving;) {
        co_await NextFrame();
        const bool areLeaving = IsAnyMoving(model_->removedUnits);
        // Removed units go back to the pool only when all of them have stopped, so that none
        // vanishes in the middle of its motion.
        if (!areLeaving) ClearRemovedUnits();
        isMoving = areLeaving || IsAnyMoving(model_->units) || !isTopPanel();
    }
    model_->ReorderUnits(nullptr, false);
    SaveGameStatus();
}

// Items stay locked until the stage's opening turn is over and a first unit is in play.
Routine PanelGame::WaitFirstEndOfMovingAsync() {
    while (isWaitingDropAndHit_ || !model_->currUnit) co_await NextFrame();
    co_await NextFrame();
    canUseItem_ = true;
}

void PanelGame::ClearRemovedUnits() {
    // The list is emptied right after the release, so no unit is returned to the pool twice.
    for (const Unit& unit : model_->removedUnits) unit->Release();
    model_->removedUnits.clear();
}

}  // namespace Tarvo

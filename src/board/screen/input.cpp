/*
 * Turns touches into sideways moves and drops of the falling unit. A touch is mapped to a column,
 * a simulation finds how far the unit can get, and the move then shifts first its picture and then
 * its cell. The drag handlers share `touch_`, which tells whether the touch was refused, has begun
 * a drag or has changed the column; a tap moves and drops in one go. TakeTouchDepth has to run
 * before the first column of a touch is read.
 */
#include <algorithm>

#include "board/environment/game_environment.h"
#include "board/model/game_model.h"
#include "board/screen/panel_game.h"
#include "board/units/unit_base.h"
#include "engine/draw/camera.h"
#include "engine/input/gestures.h"
#include "ui/feedback/sound_util.h"

namespace Tarvo {
namespace {

/// A unit counts as being in the next row a little before its middle gets there.
constexpr float ROW_LEAD = 0.1F;

// The row comes from where the unit is drawn, which during the fall can differ from the cell it
// holds.
int VisualRow(const GameModel& model, const UnitBase& unit) {
    return model.GetGridY(unit.transform().localPosition().y - ROW_LEAD, false);
}

// Coins and chests do not stand in the way: a unit may move onto them.
bool IsObstacle(const Ref<UnitBase>& unit) {
    return unit && !unit->isCoinOrChest();
}

}  // namespace

// CanOpenPanel comes before the look at currUnit because it also makes sure that there is a model.
// This check alone lets a unit on the spawn row be moved; CanInteraction asks for more.
bool PanelGame::CanInteractionTopLine() const {
    return isReady_ && !isDead_ && !willDead_ && CanOpenPanel() && model_->currUnit &&
           model_->currUnit->isDraggable();
}

bool PanelGame::CanInteraction(bool checkSpawned) const {
    if (!CanInteractionTopLine()) return false;
    const UnitBase& unit = *model_->currUnit;
    return (checkSpawned ? unit.isSpawned() : unit.isShooted()) && !isPointerShown();
}

void PanelGame::OnGesture_TouchStart(const Gesture& gesture) {
    if (CanInteraction()) {
        TakeTouchDepth();
        const int col = GetTouchCellX(gesture);
        // A column that can't be reached in full refuses the whole touch: the unit does not go
        // part of the way, and the later events of the same touch are ignored.
        const bool isReachable = DirectMoveSimulate(*model_->currUnit, col) == col;
        touch_ = {.canceled = !isReachable, .dragStarted = isReachable};
        if (isReachable) Drag(col);
    } else if (CanInteractionTopLine() && !isPointerShown()) {
        TakeTouchDepth();
        UnitBase& unit = *model_->currUnit;
        if (!DirectMove(unit, GetTouchCellX(gesture), true)) return;
        unit.SetSpawned();
        // The jump already counts as a drag, so lifting the finger over the same column drops the
        // unit without a further move.
        touch_ = {.dragStarted = true, .dragging = true};
    }
}

void PanelGame::OnGesture_TouchDown(const Gesture& gesture) {
    if (!touch_.canceled && touch_.dragStarted && CanInteraction()) Drag(GetTouchCellX(gesture));
}

void PanelGame::OnGesture_TouchUp(const Gesture& gesture) {
    // A touch that never changed the column is no drag and does not drop here; dropping in place
    // is left to the tap.
    if (touch_.canceled || !touch_.dragStarted || !touch_.dragging || !CanInteraction()) return;
    UnitBase& unit = *model_->currUnit;
    // The finger has to be over the unit's column. If an obstacle held the unit back, lifting the
    // finger ends the drag and the unit keeps falling.
    if (GetTouchCellX(gesture) == unit.x()) ForceDrop(unit);
    ClearTouch();
}

void PanelGame::OnGesture_SimpleTap(const Gesture& gesture) {
    if (touch_.canceled || !CanInteraction()) return;
    ResetTouch();
    TakeTouchDepth();
    UnitBase& unit = *model_->currUnit;
    const int col = GetTouchCellX(gesture);
    if (DirectMoveSimulate(unit, col) != col) return;
    // The result is ignored on purpose: it is false when the unit is in that column already, and
    // the tap must still drop it.
    DirectMove(unit, col, false);
    ForceDrop(unit);
}

void PanelGame::TakeTouchDepth() {
    const Transform& canvas = *env->widCanvas;
    const Transform& board = canvas.parent() ? *canvas.parent() : canvas;
    // A touch has no depth of its own, so the board's is kept for turning screen points back into
    // world points.
    touchSZ_ = Camera::main()->WorldToScreenPoint(board.position()).z;
}

int PanelGame::GetTouchCellX(const Gesture& gesture) const {
    const Transform& canvas = *env->widCanvas;
    const Vec3 onBoard =
        canvas.ToLocal(Camera::main()->ScreenToWorldPoint({gesture.position, touchSZ_}));
    // A touch beside the board counts as the outermost column: with 5 columns, -1 becomes 0 and 7
    // becomes 4.
    return std::clamp(env->GetGridX(onBoard.x), 0, env->gridCols - 1);
}

int PanelGame::VisualCol(const UnitBase& unit) const {
    return model_->GetGridX(unit.transform().localPosition().x);
}

// Walks one column at a time and stops before the first that is blocked. From column 1 toward 4
// with an obstacle in 3, the result is 2.
int PanelGame::DirectMoveSimulate(const UnitBase& unit, int targetCol) const {
    int col = VisualCol(unit);
    const int step = col < targetCol ? 1 : -1;
    const int visualRow = VisualRow(*model_, unit);
    while (col != targetCol && CanMoveLR(unit.y(), col, visualRow, step)) col += step;
    return col;
}

/// On the spawn row a unit jumps: only the target column has to be free.
int PanelGame::DirectMoveSimulateTopLine(const UnitBase& unit, int targetCol) const {
    const int col = VisualCol(unit);
    if (targetCol < 0 || targetCol >= env->gridCols) return col;
    const int step = col < targetCol ? 1 : -1;
    // The check looks at the column one step past the one it is given, so it gets the column
    // before the target. Going from 1 to 4 passes 3 and tests 4; columns 2 and 3 are not looked
    // at.
    const bool isFree =
        CanMoveLRTopLine(unit.y(), targetCol - step, VisualRow(*model_, unit), step);
    return isFree ? targetCol : col;
}

// The drag limits are those of the falling unit, whichever unit the simulation was given, so
// currUnit must be set.
bool PanelGame::CanMoveLR(int row, int col, int visualRow, int step) const {
    const UnitBase& unit = *model_->currUnit;
    const float x = model_->GetRealX(col + step);
    return x >= unit.dragLimitLeft() && x <= unit.dragLimitRight() &&
           CanMoveLRTopLine(row, col, visualRow, step);
}

// A falling unit can be drawn between two rows. Both the row it appears in and the one below its
// cell must be free, or it would slide into a neighbor.
bool PanelGame::CanMoveLRTopLine(int row, int col, int visualRow, int step) const {
    return !IsObstacle(model_->GetUnit(col + step, visualRow)) &&
           !IsObstacle(model_->GetUnit(col + step, row + 1));
}

/// Returns whether the unit got to the target by this move.
bool PanelGame::DirectMove(UnitBase& unit, int targetCol, bool isTopLine) {
    const int col = isTopLine ? DirectMoveSimulateTopLine(unit, targetCol)
                              : DirectMoveSimulate(unit, targetCol);
    // Staying in place is no move here, even if the target is that very column. On the spawn row
    // it counts as success, so that touching the unit's own column can begin a drag.
    if (!isTopLine && col == unit.x()) return false;
    // The picture has to move first, because OnDragged works out the new column from it.
    SnapToCol(unit, col);
    OnDragged(unit);
    CompleteTutorialStep(TutorialStep::first_move);
    return col == targetCol;
}

void PanelGame::Drag(int targetCol) {
    UnitBase& unit = *model_->currUnit;
    const int before = unit.x();
    DirectMove(unit, targetCol, false);
    // The column is compared because DirectMove also returns false for a move that got only part
    // of the way.
    if (unit.x() != before) touch_.dragging = true;
}

void PanelGame::SnapToCol(UnitBase& unit, int col) const {
    Vec3 position = unit.transform().localPosition();
    position.x = model_->GetRealX(col);
    unit.transform().SetLocalPosition(position);
}

void PanelGame::OnDragged(UnitBase& unit) {
    const int col = VisualCol(unit);
    SnapToCol(unit, col);
    if (col == unit.x()) return;
    // Above the grid there is no cell to take and nothing to collect, so only the position is
    // noted.
    if (unit.y() < 0) return unit.SetGridPos(col, unit.y());
    // What lies in the new column is dealt with before the unit takes the cell there.
    CollectOverlapped(unit, col);
    MoveCell(unit, col, unit.y());
}

/// The unit's cell stays where the drop began, until the turn's first gravity step.
void PanelGame::ForceDrop(UnitBase& unit) {
    // Brings the unit's column in line with where it is drawn, since the landing place is worked
    // out from that column.
    OnDragged(unit);
    // With no falling unit set, further touches are refused while the drop runs.
    model_->currUnit = nullptr;
    unit.ClearMotion();

    const int bottom = model_->GetBottom(unit.x(), unit.y(), unit.hash(), unit.isDraggable());
    const Vec3 landing{model_->GetRealX(unit.x()), model_->GetRealY(bottom),
                       unit.transform().localPosition().z};
    unit.ForceDropTo(landing, {this, [this, dropped = Unit(unit)] { OnDropFinished(*dropped); }});
    SoundUtil::PlaySFX("SFX_swipe_down");
    CompleteTutorialStep(TutorialStep::first_drop);
}

}  // namespace Tarvo

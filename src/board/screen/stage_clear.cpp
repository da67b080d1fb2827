/*
 * Takes the board from a cleared goal to the next stage. OnStageClear records the clear and enters
 * NextStage, which lets one passage run at a time. FlowStageClear queues the clear dialog, and
 * when that closes LeaveClearedStage picks one of two ways: either the other units fall away and
 * the carried ones are dealt anew as data, or the board stays as it is. Both ways end in
 * OpenStageStart with a build callback, which makes the stage, lowers waitNextStage_ and lifts the
 * blocker panel.
 */
#include <algorithm>

#include "board/environment/game_environment.h"
#include "board/model/game_model.h"
#include "board/screen/game_dialogs.h"
#include "board/screen/panel_game.h"
#include "board/units/unit_base.h"
#include "core/numbers/math_util.h"
#include "engine/routine/waits.h"
#include "engine/tween/tweens.h"
#include "services/analytics/analytic_helper.h"
#include "storage/game/game_data.h"
#include "storage/settings/game_settings.h"

namespace Tarvo {
namespace {

/// The size of the goal block once the guest has it.
constexpr float SERVED_SCALE = 0.68F;

}  // namespace

void PanelGame::OnStageClear() {
    const GameSettings& settings = GameSettings::instance();
    AnalyticHelper::ReportGameClear(GameData::instance().GetCurrPlayingGoal());
    // Both tests run on each clear, since a high goal can complete both steps at once.
    // CompleteTutorialStep ignores a step that is no longer pending.
    if (goal_ >= settings.initialGoalA) CompleteTutorialStep(TutorialStep::first_clear_64);
    if (goal_ >= settings.initialGoalB) CompleteTutorialStep(TutorialStep::first_clear_256);

    env->PlayAnim_Clear();
    isClear_ = true;
    // GetGoalLevel works from the last cleared goal, so this has to be stored before the next
    // stage is looked up.
    GameData::instance().SetLastClearedGoal(goal_);
    NextStage();
}

void PanelGame::NextStage() {
    // The flag stays up until the next stage's build callback lowers it, so a second call in
    // between returns here and queues no second dialog.
    if (std::exchange(waitNextStage_, true)) return;
    ResetEnv(false, false);
    SaveGameStatus();
    FlowStageClear();
}

void PanelGame::FlowStageClear() {
    // With a panel already open, the blocker waits for the queued step below, which raises it in
    // any case.
    if (!navigationController->hasOpenedPanel()) navigationController->ToggleBlockerPanel(true);
    AddPanelQueue([this] {
        navigationController->ToggleBlockerPanel(true);
        Transform& guest = *env->goalUnitPivot;
        const Unit served = FindGoalUnit();
        // The goal unit is hidden on the board while the dialog uses its transform as a starting
        // point. When the board holds no such unit, the guest's own pivot stands in for it.
        if (served) served->object().SetActive(false);
        const Panel dialog =
            dialogs->OpenStageClear(goal_, served ? served->transform() : guest, guest);
        AfterClose(dialog, {this, &PanelGame::FlowStageClear_OnClosed_PanelStageClearBefore});
        return dialog;
    });
}

void PanelGame::FlowStageClear_OnClosed_PanelStageClearBefore() {
    env->PlayAnim_ClearEnd({this, [this] { StartRoutine(LeaveClearedStage()); }});
}

Routine PanelGame::LeaveClearedStage() {
    // The chest that the winning block collected may have opened meanwhile.
    while (!isTopPanel()) co_await NextFrame();
    // Both branches run only once this panel is on top again, so neither touches the board beneath
    // an open dialog.
    GameSettings::instance().FEATURE_X_CLEAR ? FlowStageClear_WithoutAnim() : FlowStageClear_Anim();
}

// The goal unit, hidden since the dialog opened, reappears at the guest, smaller than on the
// board, and is left out of the fall. The others start at random moments within
// tweenClearFallStartDelayRandom, and the end of the whole sequence leads to FlowStageClear_End.
void PanelGame::FlowStageClear_Anim() {
    const Unit served = FindGoalUnit();
    if (served) {
        served->object().SetActive(true);
        served->transform().SetPosition(env->goalUnitPivot->position());
        served->transform().SetLocalScale(SERVED_SCALE);
    }

    // A sequence left from an earlier clear is stopped first, so that its completion cannot lead
    // into a stage as well.
    tweenClear_.Kill();
    tweenClear_ = Tweens::Sequence(*this);
    for (const Unit& unit : model_->units) {
        if (unit == served) continue;
        tweenClear_.Insert(
            MathUtil::RandomRangeFloat(0, tweenClearFallStartDelayRandom),
            Tweens::MoveY(unit->transform(), tweenClearFallPosY, tweenClearFallDuration)
                .SetEase(tweenClearFallEase));
    }
    tweenClear_.OnComplete({this, &PanelGame::FlowStageClear_End});
}

// The current unit goes back to the queue before RemoveUnits runs. What that returns is kept in
// nextStageUnits_ until the stage is built, and MakeStage then drops whatever the new stage has
// outgrown.
void PanelGame::FlowStageClear_End() {
    env->HideGoal();
    RequeueCurrentUnit();
    nextStageUnits_ = RemoveUnits(goal_);
    CarryIntoStage(stage_ + 1);
}

void PanelGame::CarryIntoStage(int stage) {
    const Action build(this, [this, stage] {
        // The exchange empties the member as it hands the units over, so they are carried into one
        // stage only.
        MakeStage(stage, std::exchange(nextStageUnits_, {}));
        waitNextStage_ = false;
        navigationController->ToggleBlockerPanel(false);
    });
    OpenStageStart(stage, build);
}

// The goal unit has to leave the model before the build, because MakeStageWithPreviousUnits gives
// a new hash and a cell to each unit still listed there.
void PanelGame::FlowStageClear_WithoutAnim() {
    env->HideGoal();
    RequeueCurrentUnit();
    if (const Unit served = FindGoalUnit()) Discard(*served);

    const Action build(this, [this] {
        MakeStageWithPreviousUnits(stage_ + 1, 0);
        waitNextStage_ = false;
        env->UpdateGuest();
        env->PlayAnim_Appear();
        navigationController->ToggleBlockerPanel(false);
    });
    OpenStageStart(stage_ + 1, build);
}

/// There is one only when an item has cleared the stage.
void PanelGame::RequeueCurrentUnit() {
    const Unit current = std::exchange(model_->currUnit, nullptr);
    const Unit unit = current ? current : model_->keepedUnit;
    // Only type and level return to the queue, not the position. A falling block of level 3
    // becomes {Block, 3}, unless IsNextUnit already finds that pair, in which case a second entry
    // would serve it twice.
    if (unit && !IsNextUnit(unit->type(), unit->level())) {
        AddNextUnit({unit->type(), unit->level()});
    }
}

/// A coin can have the goal's level too, but is not what the guest has ordered.
PanelGame::Unit PanelGame::FindGoalUnit() const {
    const auto found = std::ranges::find_if(model_->units, [this](const Unit& unit) {
        return unit->type() == UnitType::Block && unit->level() == goal_;
    });
    return found != model_->units.end() ? *found : nullptr;
}

/// Takes a unit off the board and returns it to its pool, without any motion.
void PanelGame::Discard(UnitBase& unit) {
    // The cell is cleared first, while the unit still has its position and hash. The release comes
    // last, when neither grid nor list refers to the unit.
    Vacate(unit);
    std::erase(model_->units, Unit(unit));
    unit.Release();
}

}  // namespace Tarvo

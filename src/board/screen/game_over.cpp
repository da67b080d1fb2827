#include "board/effects/template_pool.h"
#include "board/environment/game_environment.h"
#include "board/model/game_model.h"
#include "board/rules/carried_units.h"
#include "board/screen/game_dialogs.h"
#include "board/screen/panel_game.h"
#include "board/units/unit_base.h"
#include "services/analytics/analytic_helper.h"
#include "storage/game/game_data.h"

namespace Tarvo {

void PanelGame::OnBoardFull() {
    WillGameOver();
    // The player can pause and restart meanwhile, and the new run must not end for the old one.
    const Action endRun(this, [this] {
        if (willDead_) OnGameOver();
    });
    ShowOverlayEffect(VfxUIEffectType::BoardFull, nullptr, endRun);
}

void PanelGame::WillGameOver() {
    willDead_ = true;
    if (model_->currUnit) model_->currUnit->PauseTween();
    env->ClearVfx();
}

void PanelGame::OnGameOver() {
    if (std::exchange(isDead_, true)) return;
    GameData& data = GameData::instance();
    AnalyticHelper::ReportGameFail(data.GetCurrPlayingGoal());
    SetRunStarted(false);
    GameData::ClearGameData();
    data.UpdateBestScore();

    navigationController->ToggleBlockerPanel(true);
    env->ShowOverlay({this, &PanelGame::QueueGameOverDialog});
}

void PanelGame::QueueGameOverDialog() {
    navigationController->ToggleBlockerPanel(false);
    AddPanelQueue([this] {
        // The pause dialog that it waited behind may have restarted the run.
        if (!isDead_) return Panel();
        const Panel dialog = dialogs->Open(PanelType::GAME_OVER);
        if (dialog) dialog->onClose.AddOnce(NAMED_CALLBACK(OnClose_PanelGameOver));
        return dialog;
    });
}

void PanelGame::OnClose_PanelGameOver(bool revive) {
    if (revive) return RetryStage();
    GameData::instance().FlushInGameData(true);
    RestartGame();
}

void PanelGame::RetryStage() {
    std::vector<UnitData> blocks = ClearBoard(false);
    // The revived run opens the kitchen again: the shutter goes up rather than vanish.
    env->LiftOverlay();
    MakeStage(stage_, WithoutLowest(std::move(blocks), env->removeUnitAmount));
    env->PlayAnim_Appear();
}

void PanelGame::RestartGame() {
    GameData::instance().ResetInGameData();
    PublishUserLevel();
    ClearBoard(true);
    OpenStageStart(1);
}

void PanelGame::ReloadStage() {
    SaveGameStatus();
    ClearBoard(false);
    RestoreGameStatus(false);
}

/// Makes way for a stage that is built afresh, and returns the blocks that were on the board.
std::vector<UnitData> PanelGame::ClearBoard(bool resetGuestId) {
    turn_.Stop();
    if (isWaitingDropAndHit_) ReleaseScreen();
    tweenShuffle_.Kill();
    isWaitItemAction_ = false;

    SetRunStarted(true);
    ResetEnv(true, resetGuestId);
    std::vector<UnitData> blocks = RemoveUnits(-1);
    TemplatePool::instance().Clear();
    return blocks;
}

/// Returns the blocks, but for the first of level `goal`.
std::vector<UnitData> PanelGame::RemoveUnits(int goal) {
    // The pool hands these units out again, so nothing may go on naming them.
    model_->currUnit = nullptr;
    absorbedUnits_.clear();
    model_->isDanger = false;
    return model_->RemoveUnits(goal);
}

}  // namespace Tarvo

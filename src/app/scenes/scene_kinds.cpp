/*
 * Gives each scene its own wake-up steps, and lets the game scene pass the back key and the resume
 * notice to a running board.
 */
#include "app/scenes/scene_kinds.h"

#include "board/screen/panel_game.h"
#include "engine/tween/tweens.h"
#include "services/ads/ad_control.h"
#include "storage/game/game.h"
#include "storage/game/game_data.h"

namespace Tarvo {

void SceneSplash::OnAwake() {
    GameData::instance().UpdateSound();
}

void SceneTitle::OnAwake() {
    GameData::instance().UpdateSound();
    AdControl::FetchAll();
}

void SceneGame::OnAwake() {
    GameData::instance().UpdateSound();
    GameData::instance().ResetInGameData();
    AdControl::FetchAll();
}

void SceneGame::GoBack() {
    if (navigationController->hasOpenedPanel()) return SceneBase::GoBack();
    if (const Ref<PanelGame> board = LiveBoard()) board->OnAppPause();
}

// Does not call the base, so the `EventBus` keeps its listeners when this scene is left.
void SceneGame::OnBeforeChangeScene() {
    Tweens::KillAll();
}

void SceneGame::ProcApplicationResume() {
    SceneBase::ProcApplicationResume();
    if (const Ref<PanelGame> board = LiveBoard()) board->OnAppResume();
}

// Empty before a run has started or while a panel covers the board, so callers test the result
// before using it.
Ref<PanelGame> SceneGame::LiveBoard() const {
    if (!Game::flags().isStarted || !navigationController->isStaticPanelTop()) return {};
    return navigationController->topPanel().As<PanelGame>();
}

}  // namespace Tarvo

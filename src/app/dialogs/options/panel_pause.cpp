/*
 * Adds resume, restart and a way into the options to the shared settings panel. An ordinary close
 * lifts the pause once the panel has closed; a confirmed restart clears the saved run, passes
 * through an interstitial and changes the scene.
 */
#include "app/dialogs/options/panel_pause.h"

#include "app/dialogs/ads/ad_pacing.h"
#include "app/startup/g.h"
#include "services/analytics/analytic_vocabulary.h"
#include "storage/game/game_data.h"
#include "ui/navigation/scene_type.h"

namespace Tarvo {

void PanelPause::OnStart() {
    SettingsPanelBase::OnStart();
    Hook(btnOption, AnalyticHelper::PauseActions::option,
         {this, [this] { navigationController->PushPanel(PanelType::OPTION); }});
    Hook(btnResume, AnalyticHelper::PauseActions::resume, {this, [this] { Close(); }});
    Hook(btnRestart, AnalyticHelper::PauseActions::restart, {this, &PanelPause::OnClick_Restart});
}

void PanelPause::OnBeforeClosing() {
    onClose.SetParameter(0, false);
}

void PanelPause::OnAfterClosing() {
    SettingsPanelBase::OnAfterClosing();
    G::flags().isPaused = false;
}

// The base class hooks this handler to the close button, so closing that way is reported as a
// resume too.
void PanelPause::OnClick_Close() {
    Report(AnalyticHelper::PauseActions::resume);
    Close();
}

void PanelPause::OnClick_Restart() {
    navigationController->PushPanel(PanelType::CONFIRM_RESTART)
        ->onClose.AddOnce(NAMED_CALLBACK(OnClose_PanelConfirmRestart));
}

void PanelPause::OnClose_PanelConfirmRestart(bool restart) {
    if (!restart) return;
    GameData::ClearGameData();
    OpenAdInterstitialAndLeave(AnalyticHelper::InterstitialAdLocations::pause,
                               {this, &PanelPause::OnClosedAdInterstitial});
}

void PanelPause::OnClosedAdInterstitial() {
    // This path does not call `Close`, so it lifts the pause itself and does not count on
    // `OnAfterClosing`.
    G::flags().isPaused = false;
    navigationController->ChangeScene(SceneType::TITLE);
}

}  // namespace Tarvo

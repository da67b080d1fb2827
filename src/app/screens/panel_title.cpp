/*
 * Wires the title's buttons to play and the menus, and starts the social sign-in check after a
 * delay. The sign-in answers through callbacks that may come late, so each of them asks
 * `IsLeaving` before it touches the navigator.
 */
#include "app/screens/panel_title.h"

#include "engine/widgets/button.h"
#include "services/analytics/analytic_helper.h"
#include "services/social/social_control.h"
#include "services/social/social_helper.h"
#include "storage/game/game.h"
#include "storage/game/game_data.h"
#include "storage/settings/game_settings.h"
#include "ui/navigation/scene_type.h"

namespace Tarvo {
namespace {

void Report(const char* action) {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::TITLE_ACTION, action);
}

}  // namespace

void PanelTitle::OnAwake() {
    GameData& data = GameData::instance();
    // Set once, on the first title shown after the first clear; later visits find the flag in
    // place.
    if (data.IsFirstClear() && !data.IsSecondStart()) data.SetSecondStartFlag();
}

void PanelTitle::OnStart() {
    btnPlay->onClick.Add({this, &PanelTitle::OnClick_Play});
    btnOption->onClick.Add({this, &PanelTitle::OnClick_Option});
    if (btnLeaderboard) btnLeaderboard->onClick.Add({this, &PanelTitle::OnClick_Leaderboard});
    btnChef->onClick.Add({this, &PanelTitle::OnClick_Chef});
    btnBook->onClick.Add({this, &PanelTitle::OnClick_Book});
    StartAfterDelay({this, &PanelTitle::CheckSocial});
}

void PanelTitle::CheckSocial() {
    SocialControl& social = SocialControl::instance();
    // Handles registered earlier are dropped even when the title is already leaving; new ones are
    // added only if it stays.
    social.ClearLoginHandle();
    if (IsLeaving()) return;
    social.RegistLoginHandle({this, &PanelTitle::OnSocial_LoginBefore},
                             {this, &PanelTitle::OnSocial_LoginFinished});
    social.Check({this, &PanelTitle::OnSocial_Completed});
}

// A sign-in that ends after the title has begun to leave must not touch the next screen's panels.
bool PanelTitle::IsLeaving() const {
    return willDispose() || !navigationController;
}

void PanelTitle::OnSocial_LoginBefore() {
    if (!IsLeaving()) navigationController->PushPanel(PanelType::SOCIAL_LOGIN);
}

// Success and failure are treated alike: the waiting panel has to go either way.
void PanelTitle::OnSocial_LoginFinished(bool /*success*/) {
    if (!IsLeaving()) SocialHelper::HideWaitingPanel(*navigationController);
}

void PanelTitle::OnSocial_Completed(bool /*success*/) {
    if (!IsLeaving()) navigationController->ToggleBlockerPanel(false);
}

void PanelTitle::OpenMenu(const char* action, const char* panelType) {
    Report(action);
    navigationController->PushPanel(panelType);
}

void PanelTitle::OnClick_Play() {
    // The comparison is strict: a last cleared goal equal to `skippedGoalMin` still starts a run
    // directly, and only a higher one opens the stage choice.
    if (GameData::instance().GetLastClearedGoal() > GameSettings::instance().skippedGoalMin) {
        navigationController->PushPanel(PanelType::SELECT_STAGE);
        return;
    }
    Report(AnalyticHelper::TitleActions::start);
    // The mode is set before the scene change, so that the game scene finds it when it wakes.
    Game::SetMode(GameMode::Default, -1, true);
    navigationController->ChangeScene(SceneType::GAME);
}

void PanelTitle::OnClick_Leaderboard() {
    Report(AnalyticHelper::TitleActions::rank);
    SocialHelper::OpenLeaderboard(*navigationController);
}

}  // namespace Tarvo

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
    if (willDispose()) return;
    SocialHelper::ShowWaitingPanelDuringLogin(*navigationController, false);
    const auto unblock = [this](bool /*success*/) {
        navigationController->ToggleBlockerPanel(false);
    };
    SocialControl::instance().Check({this, unblock});
}

void PanelTitle::OpenMenu(const char* action, const char* panelType) {
    Report(action);
    navigationController->PushPanel(panelType);
}

void PanelTitle::OnClick_Play() {
    if (GameData::instance().GetLastClearedGoal() > GameSettings::instance().skippedGoalMin) {
        navigationController->PushPanel(PanelType::SELECT_STAGE);
        return;
    }
    Report(AnalyticHelper::TitleActions::start);
    Game::SetMode(GameMode::Default, -1, true);
    navigationController->ChangeScene(SceneType::GAME);
}

void PanelTitle::OnClick_Leaderboard() {
    Report(AnalyticHelper::TitleActions::rank);
    SocialHelper::OpenLeaderboard(*navigationController);
}

}  // namespace Tarvo

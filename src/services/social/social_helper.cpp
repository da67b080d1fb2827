/*
 * Opens the game service's screens from a panel and shows a waiting panel while a sign-in runs.
 * OpenScreen blocks input, registers the waiting panel's handlers with SocialControl and then asks
 * for the screen; the answer lifts the block, whether it is a success or not.
 */
#include "services/social/social_helper.h"

#include "services/analytics/analytic_helper.h"
#include "services/social/social_control.h"
#include "ui/navigation/ui_navigation_controller.h"

namespace Tarvo::SocialHelper {
namespace {

void OpenScreen(UINavigationController& navigator, void (SocialControl::*show)(Callback<bool>)) {
    navigator.ToggleBlockerPanel(true);
    // Both this and the block must precede the request, because a signed-in player gets the answer
    // before the call returns.
    ShowWaitingPanelDuringLogin(navigator, true);
    const auto unblock = [&navigator](bool /*success*/) { navigator.ToggleBlockerPanel(false); };
    (SocialControl::instance().*show)({&navigator, unblock});
}

}  // namespace

void ShowWaitingPanelDuringLogin(UINavigationController& navigator, bool reportLogin) {
    const auto start = [&navigator] { navigator.PushPanel(PanelType::SOCIAL_LOGIN); };
    const auto finish = [&navigator, reportLogin](bool success) {
        // The panel goes away after a failed sign-in too; the analytics report needs a success.
        HideWaitingPanel(navigator);
        if (success && reportLogin) AnalyticHelper::ReportLogin();
    };
    SocialControl::instance().RegistLoginHandle({&navigator, start}, {&navigator, finish});
}

void HideWaitingPanel(UINavigationController& navigator) {
    if (const auto waiting = navigator.GetPanel(PanelType::SOCIAL_LOGIN))
        navigator.PopPanel(*waiting);
}

void OpenLeaderboard(UINavigationController& navigator) {
    OpenScreen(navigator, &SocialControl::ShowLeaderboard);
}

void OpenAchievement(UINavigationController& navigator) {
    OpenScreen(navigator, &SocialControl::ShowAchievements);
}

}  // namespace Tarvo::SocialHelper

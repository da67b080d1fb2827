#pragma once

namespace Tarvo {

class UINavigationController;

/// The game service as a panel uses it.
namespace SocialHelper {

/// Makes the next sign-in attempt show the waiting panel; with `reportLogin`, a successful one is
/// reported to analytics.
void ShowWaitingPanelDuringLogin(UINavigationController& navigator, bool reportLogin);

/// Takes the waiting panel away, wherever it lies in the stack.
void HideWaitingPanel(UINavigationController& navigator);

/// Open the service's screens, with input blocked while a sign-in runs.
void OpenLeaderboard(UINavigationController& navigator);
void OpenAchievement(UINavigationController& navigator);

}  // namespace SocialHelper
}  // namespace Tarvo

#include "content/panels/panels.h"

#include "ui/navigation/navigation_tables.h"
#include "ui/navigation/panel_type.h"

namespace Tarvo {

void RegisterPanels(PanelTemplates& table) {
    // Launch and title
    table.Add(PanelType::AGREEMENT, BuildAgreement);
    table.Add(PanelType::PRIVACY_POLICY, BuildPrivacyPolicy);
    table.Add(PanelType::SOCIAL_LOGIN, BuildSocialLogin);
    table.Add(PanelType::LEADERBOARD, BuildLeaderboard);
    table.Add(PanelType::ACHIEVEMENTS, BuildAchievements);

    // Ads and rewards

    // During a run

    // Menus
}

}  // namespace Tarvo

/*
 * Poses the launch screens and the panels that open straight over the title. Each pose drives the
 * game through a Driver and stops at the frame to be pictured. Most go through OverTitle, which
 * supplies the shared steps around a single opening action.
 */
#include "gallery/exhibit.h"
#include "services/ads/ad_control.h"
#include "services/social/social_achieve_keys.h"
#include "services/social/social_control.h"
#include "ui/navigation/ui_navigation_controller.h"

namespace Tarvo {
namespace {

/// A picture of what `open` brings up over the title.
Exhibit OverTitle(Action open) {
    // The action is moved into the closure because the pose runs long after this function has
    // returned.
    return {[open = std::move(open)](Driver& driver) {
        ReachTitle(driver);
        open();
        driver.RunFrames(70);
    }};
}

Exhibit PanelOverTitle(const char* panelType) {
    return OverTitle([panelType] { UINavigationController::instance()->PushPanel(panelType); });
}

void ShowScores() {
    SocialControl::instance().SetScore(SocialAchieveKeys::LEADER_SCORE(), 12905);
    SocialControl::instance().ShowLeaderboard();
}

/// The notice of a link that the desktop could not open.
void FailToOpenThePolicy(Driver& driver) {
    ReachTitle(driver);
    UINavigationController::instance()->PushPanel(PanelType::PRIVACY_POLICY);
    driver.RunFrames(70);
    // The failure is set before the click, since the click is what tries the link.
    driver.host().device().openFailure = "there is no browser";
    driver.Click("btnPrivacyPolicyMask");
    driver.RunFrames(20);
}

// Splash and agreement give no input and differ only in how long the game has run, 30 frames
// against 200.
const ExhibitEntry ENTRIES[] = {
    {"splash", {[](Driver& driver) { driver.RunFrames(30); }}},
    {"agreement", {[](Driver& driver) { driver.RunFrames(200); }}},
    {"title", {ReachTitle}},
    {"privacy_policy", PanelOverTitle(PanelType::PRIVACY_POLICY)},
    {"privacy_policy_unopened", {FailToOpenThePolicy}},
    {"social_login", PanelOverTitle(PanelType::SOCIAL_LOGIN)},
    {"leaderboard", OverTitle(ShowScores)},
    {"achievements", PanelOverTitle(PanelType::ACHIEVEMENTS)},
    {"placeholder_video", OverTitle([] { AdControl::ShowRewardVideo({}, 5); })},
};

}  // namespace
}  // namespace Tarvo

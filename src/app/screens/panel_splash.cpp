/*
 * Runs the launch as a chain: a wait, the consent question if it is still open, the ad service,
 * then the title. Each way through `FlowAds` starts the service before it passes the consent on,
 * and ends in `MoveToTitle`. Two analytics timers start together; the first stops after the wait,
 * the second when the title is requested.
 */
#include "app/screens/panel_splash.h"

#include "engine/math/rounding.h"
#include "engine/routine/call_after.h"
#include "engine/widgets/label_widget.h"
#include "scene/animation/animation_end_listener.h"
#include "services/ads/ad_control.h"
#include "services/analytics/analytic_helper.h"
#include "storage/game/constants.h"
#include "storage/game/game_data.h"
#include "storage/settings/game_settings.h"
#include "ui/localization/language_settings.h"

namespace Tarvo {
namespace {

constexpr float SHORTEST_WAIT = 0.1f;

/// The stages of the launch that analytics times.
constexpr int SPLASH_WAIT = 1;
constexpr int SPLASH_WHOLE = 2;

// The facade drops consent calls until this has given it a service.
void StartAdService() {
    AdControl::Init(Constants::AD_OPTIONS(), false, true, false, {});
    AdControl::SetFirstBannerDelay(GameSettings::instance().firstBannerDelay);
}

}  // namespace

void PanelSplash::OnAwake() {
    if (!lblLoading) return;
    LanguageSettings::Init();
    lblLoading->object().SetActive(true);
}

void PanelSplash::OnStart() {
    AnalyticHelper::ReportSplash(SPLASH_WAIT, true);
    AnalyticHelper::ReportSplash(SPLASH_WHOLE, true);
    // A duration of 0 or less counts as no wait, yet the shortest one still applies: 0 gives 0.1
    // seconds, while 2 stays 2.
    const float wait = ignoreWait || waitDuration <= 0 ? SHORTEST_WAIT : waitDuration;
    // The wait is counted in whole milliseconds.
    const auto milliseconds = static_cast<float>(RoundToInt(wait * 1000));
    StartRoutine(CallAfter(Seconds(milliseconds / 1000), {this, &PanelSplash::FlowAds}));
}

void PanelSplash::FlowAds() {
    AnalyticHelper::ReportSplash(SPLASH_WAIT, false);
    // The question was settled on an earlier launch, so the stored answer is applied again.
    if (GameData::instance().IsAgreementShow()) {
        StartAdService();
        AdControl::SetGDPRConsent(AdControl::GetGDPRConsent());
        MoveToTitle();
    } else if (GameSettings::instance().disableAgreement) {
        // With the question disabled, consent is taken as given and the question is marked as
        // shown.
        FlowAds_OnConfirmConsent(true);
    } else {
        const auto agreement = navigationController->PushPanel(PanelType::AGREEMENT);
        // Gone while covered, the art is not seen through the answered question as it fades.
        if (widArt) agreement->onStart.AddOnce({this, [this] { widArt->SetActive(false); }});
        agreement->onClose.AddOnce(NAMED_CALLBACK(FlowAds_OnConfirmConsent));
    }
}

void PanelSplash::FlowAds_OnConfirmConsent(bool confirm) {
    GameData::instance().SetAgreementShow();
    StartAdService();
    AdControl::SetGDPRConsent(confirm);
    MoveToTitle();
}

void PanelSplash::MoveToTitle() {
    AnalyticHelper::ReportSplash(SPLASH_WHOLE, false);
    const Action change{navigationController.get(), [navigator = navigationController.get()] {
                            navigator->ChangeSceneToTitle();
                        }};
    // The closing animation, if present, triggers the scene change when it ends; without one the
    // change happens at once.
    anim ? anim->Play(change) : change();
}

}  // namespace Tarvo

/*
 * Carries an ad panel from its creation to its result. Waking marks an ad as open and pauses the
 * sound, and starting asks the derived class for its ad. Completion reports the end, stores the
 * result for the onClose listeners and closes the panel. Closing and teardown both lead to
 * ReleaseScreen, which undoes the claim once.
 */
#include "app/dialogs/ads/ad_panels.h"

#include "app/startup/g.h"
#include "engine/math/rounding.h"
#include "engine/widgets/button.h"
#include "services/ads/ad_control.h"
#include "services/analytics/analytic_helper.h"
#include "ui/feedback/sound_util.h"

namespace Tarvo {

void AdPanelBase::OnAwake() {
    holdsScreen_ = G::flags().isOpenedAds = true;
    if (widLoading) {
        widLoading->SetActive(false);
        // A load that ends within the delay never shows the mark, because HideLoading stops this
        // task.
        taskLazyLoad_ = TaskUtil::DelayCall(delay, {this, [this] { widLoading->SetActive(true); }});
    }
    if (widFailed) widFailed->SetActive(false);
    SoundUtil::Pause();
}

void AdPanelBase::OnStart() {
    AdControl::onOpenedAd().AddListener({this, &AdPanelBase::OnOpenedAd});
    ShowAd();
}

void AdPanelBase::OnOpenedAd(float loadSeconds) {
    HideLoading();
    if (widFailed) widFailed->SetActive(false);
    ReportOpened(RoundToInt(loadSeconds));
}

void AdPanelBase::OnCompleteAd(bool success, bool closeImmediate) {
    // A completion that comes once the panel is closing, as after a cancel, must not report or
    // close again.
    if (isClosing()) return;
    ReportEnd(success);
    HideLoading();
    // Only a timeout shows the failed mark; other failures just close the panel.
    if (widFailed && !success && HasTimedOut()) widFailed->SetActive(true);
    CloseWith(success, closeImmediate);
}

void AdPanelBase::CloseWith(bool success, bool closeImmediate) {
    // The result has to be in place before Close, since the listeners receive it from there.
    onClose.SetParameter(0, success);
    Close(closeImmediate);
}

void AdPanelBase::OnClose() {
    HideLoading();
    ReleaseScreen();
}

// A panel that goes with its scene never closes.
void AdPanelBase::OnTeardown() {
    PanelBase::OnTeardown();
    ReleaseScreen();
}

void AdPanelBase::HideLoading() {
    taskLazyLoad_.Stop();
    if (widLoading) widLoading->SetActive(false);
}

void AdPanelBase::ReleaseScreen() {
    // Teardown may follow a normal close. The exchange lets only the first call through, so the
    // sound is resumed once for its one pause.
    if (!std::exchange(holdsScreen_, false)) return;
    G::flags().isOpenedAds = false;
    SoundUtil::Resume();
}

void PanelAdInterstitial::ShowAd() {
    AnalyticHelper::ReportInterstitialAdClick(location);
    AdControl::ShowInterstitial({this, [this](bool success) { OnCompleteAd(success); }}, timeout);
}

bool PanelAdInterstitial::HasTimedOut() const {
    return AdControl::isRequestInterstitialTimeout();
}

void PanelAdInterstitial::ReportOpened(int loadSeconds) const {
    AnalyticHelper::ReportInterstitialAdShow(location, loadSeconds);
}

void PanelAdInterstitial::ReportEnd(bool success) const {
    AnalyticHelper::ReportInterstitialAdEnd(location, success);
}

void PanelAdRewardVideo::ShowAd() {
    AnalyticHelper::ReportRewardAdClick(location);
    if (btnCancel) btnCancel->onClick.Add({this, &PanelAdRewardVideo::OnClick_Cancel});
    AdControl::ShowRewardVideo({this, &PanelAdRewardVideo::OnCompleteVideo}, timeout);
}

// The reward arrives while the video still covers the panel, which shows nothing but its dim: the
// panel goes at once, and a prize that its opener shows takes the dim over, so that the prize comes
// in under the video as that fades.
void PanelAdRewardVideo::OnCompleteVideo(bool success) {
    if (success) HandDimOver();
    // Success is also the flag for closing at once, so a failed video takes the ordinary close.
    OnCompleteAd(success, success);
}

bool PanelAdRewardVideo::HasTimedOut() const {
    return AdControl::isRequestVideoTimeout();
}

void PanelAdRewardVideo::ReportOpened(int loadSeconds) const {
    AnalyticHelper::ReportRewardAdShow(location, loadSeconds);
}

void PanelAdRewardVideo::ReportEnd(bool success) const {
    AnalyticHelper::ReportRewardAdEnd(location, success);
}

void PanelAdRewardVideo::OnClick_Cancel() {
    // This skips OnCompleteAd, so the cancel itself neither reports an end nor shows the failed
    // mark.
    AdControl::CancelRewardVideo();
    CloseWith(false);
}

}  // namespace Tarvo

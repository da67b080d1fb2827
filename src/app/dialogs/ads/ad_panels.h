#pragma once

#include <string>

#include "ui/navigation/panel_base.h"

namespace Tarvo {

/// Covers the screen, with all sound paused, while one full-screen ad loads and shows. Its result
/// is a bool: the ad was shown to its end, or earned its reward.
class AdPanelBase : public PanelBase {
public:
    /// The marks for a load that takes a moment, and for one that ran out of time.
    Ref<SceneObject> widLoading;
    Ref<SceneObject> widFailed;
    /// The seconds that a load may take at all, and before the loading mark shows.
    int timeout = 5;
    float delay = 0.6F;
    /// Reported with each of the panel's analytics events.
    std::string location;

    void Init(std::string adLocation) { location = std::move(adLocation); }

    void GoBack() override {}

protected:
    void OnAwake() override;
    void OnClose() override;
    void OnTeardown() override;

    /// Asks the ad service for the ad, with `OnCompleteAd` as its completion.
    virtual void ShowAd() = 0;
    virtual bool HasTimedOut() const = 0;
    virtual void ReportOpened(int loadSeconds) const = 0;
    virtual void ReportEnd(bool success) const = 0;

    void OnCompleteAd(bool success, bool closeImmediate = false);
    void CloseWith(bool success, bool closeImmediate = false);

private:
    void OnStart() final;
    void OnOpenedAd(float loadSeconds);
    void HideLoading();
    void ReleaseScreen();

    Task taskLazyLoad_;
    bool holdsScreen_ = false;
};

/// The panel of an interstitial. Dialogs open it through `OpenAdInterstitial`.
class PanelAdInterstitial final : public AdPanelBase {
private:
    void ShowAd() override;
    bool HasTimedOut() const override;
    void ReportOpened(int loadSeconds) const override;
    void ReportEnd(bool success) const override;
};

/// The panel of a rewarded video, which the player may give up waiting for.
class PanelAdRewardVideo final : public AdPanelBase {
public:
    Ref<Button> btnCancel;

private:
    void ShowAd() override;
    bool HasTimedOut() const override;
    void ReportOpened(int loadSeconds) const override;
    void ReportEnd(bool success) const override;

    void OnCompleteVideo(bool success);
    void OnClick_Cancel();
};

}  // namespace Tarvo

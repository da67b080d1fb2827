#include "app/dialogs/ads/ad_pacing.h"

#include "app/dialogs/ads/ad_panels.h"
#include "services/ads/ad_control.h"
#include "services/analytics/analytic_helper.h"
#include "storage/achievements/achieve_helper.h"
#include "storage/game/game_data.h"

namespace Tarvo {
namespace {

/// Rides on the ad's panel, so that its result has a handler whichever dialog opened it.
class InterstitialOutcome final : public Component {
public:
    Action goOn;
    /// The panel below the ad, which goes once the ad has covered it; none when it stays.
    Ref<UIPanelController> leaving;

    void OnOpenedAd(float /*loadSeconds*/) {
        if (leaving) leaving->object().SetActive(false);
        isCovered_ = true;
    }

    void OnCompleteAdInterstitial(bool success) {
        GameData& data = GameData::instance();
        success ? data.ResetInterstitial(0) : data.IncrInterstitialFailureCount(true, 0);
        // The ad's end has just shown it again.
        if (leaving && isCovered_) leaving->object().SetActive(false);
        goOn();
    }

private:
    bool isCovered_ = false;
};

void Open(const std::string& location, Action goOn, bool ignoreCount, bool leaves) {
    const GameData& data = GameData::instance();
    if (data.IsPurchasedNoAds() || !data.CanShowInterstitial(ignoreCount)) return goOn();

    UINavigationController& navigator = *UINavigationController::instance();
    const Ref<UIPanelController> opener = leaves ? navigator.topPanel() : nullptr;
    const auto panel = navigator.PushPanel<PanelAdInterstitial>(PanelType::AD_INTERSTITIAL);
    auto& outcome = panel->object().Add<InterstitialOutcome>();
    outcome.goOn = std::move(goOn);
    outcome.leaving = opener;
    AdControl::onOpenedAd().AddListener({&outcome, &InterstitialOutcome::OnOpenedAd});
    panel->onClose.AddOnce(
        {&outcome, &InterstitialOutcome::OnCompleteAdInterstitial, "OnCompleteAdInterstitial"});
    panel->Init(location);
}

}  // namespace

void OpenAdInterstitial(const std::string& location, Action goOn, bool ignoreCount) {
    Open(location, std::move(goOn), ignoreCount, false);
}

void OpenAdInterstitialAndLeave(const std::string& location, Action leave) {
    Open(location, std::move(leave), true, true);
}

void RecordVideoPurchase(const ProductInfo& product, const std::string& location) {
    AnalyticHelper::ReportBuy(product, location);
    GameData::instance().ResetInterstitial(0);
    AchieveHelper::WatchAd();
}

}  // namespace Tarvo

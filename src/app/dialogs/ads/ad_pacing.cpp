#include "app/dialogs/ads/ad_pacing.h"

#include "app/dialogs/ads/ad_panels.h"
#include "services/analytics/analytic_helper.h"
#include "storage/achievements/achieve_helper.h"
#include "storage/game/game_data.h"

namespace Tarvo {
namespace {

/// Rides on the ad's panel, so that its result has a handler whichever dialog opened it.
class InterstitialOutcome final : public Component {
public:
    Action goOn;

    void OnCompleteAdInterstitial(bool success) {
        GameData& data = GameData::instance();
        success ? data.ResetInterstitial(0) : data.IncrInterstitialFailureCount(true, 0);
        goOn();
    }
};

}  // namespace

void OpenAdInterstitial(const std::string& location, Action goOn, bool ignoreCount) {
    const GameData& data = GameData::instance();
    if (data.IsPurchasedNoAds() || !data.CanShowInterstitial(ignoreCount)) return goOn();

    const auto panel = UINavigationController::instance()->PushPanel<PanelAdInterstitial>(
        PanelType::AD_INTERSTITIAL);
    auto& outcome = panel->object().Add<InterstitialOutcome>();
    outcome.goOn = std::move(goOn);
    panel->onClose.AddOnce(
        {&outcome, &InterstitialOutcome::OnCompleteAdInterstitial, "OnCompleteAdInterstitial"});
    panel->Init(location);
}

void RecordVideoPurchase(const ProductInfo& product, const std::string& location) {
    AnalyticHelper::ReportBuy(product, location);
    GameData::instance().ResetInterstitial(0);
    AchieveHelper::WatchAd();
}

}  // namespace Tarvo

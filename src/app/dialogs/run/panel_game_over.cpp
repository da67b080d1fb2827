/*
 * Offers to continue a failed run for a video or for coins, as long as revives are left, and
 * otherwise only the way out. All offers share one path: a purchase is recorded for analytics
 * first, and its completion then counts the revive and closes the dialog. Leaving saves nothing
 * here directly but goes through GameData, then an interstitial, and ends at the title.
 */
#include "app/dialogs/run/panel_game_over.h"

#include "app/dialogs/ads/ad_pacing.h"
#include "app/offers/widget_product_buy.h"
#include "app/startup/g.h"
#include "core/device/engine_util.h"
#include "engine/widgets/button.h"
#include "services/analytics/analytic_helper.h"
#include "storage/achievements/achieve_helper.h"
#include "storage/game/game_data.h"
#include "storage/settings/game_settings.h"
#include "ui/navigation/scene_type.h"

namespace Tarvo {
namespace {

using namespace AnalyticHelper;

void ReportButton(const std::string& button) {
    ReportButtonAction(EventNames::STAGE_RESULT_FAIL_ACTION, button);
}

// A revive is used the moment it is bought, so it is reported as both. One paid with coins also
// reports the coins as used, while one paid with a video counts towards the achievement for
// watching ads.
void RecordRevive(const ProductInfo& revive) {
    const bool isVideo = revive.price.type == MoneyType::ad;
    if (!isVideo) {
        ReportUse({.type = ProductItemType::coin, .amount = revive.price.amount, .price = {}});
    }
    ReportBuy(revive, BuyLocations::result);
    ReportUse(revive);
    ReportGameContinue(GameData::instance().GetCurrPlayingGoal(),
                       isVideo ? ContinueTypes::ad : ContinueTypes::coin);
    if (isVideo) AchieveHelper::WatchAd();
}

}  // namespace

void PanelGameOver::OnAwake() {
    const GameSettings& settings = GameSettings::instance();
    const int used = GameData::instance().GetReviveCount();
    // The price depends on how many revives this run has already used.
    const Money price{MoneyType::coin, settings.GetPriceRevive(used)};
    InitOffer(*btnAd, Money::DEFAULT_PRICE_AD, RewardAdLocations::revive);
    InitOffer(*btnCoin, price, "");
    InitOffer(*btnCoinOnly, price, "");

    const int left = settings.reviveMax - used;
    // The last revive is sold for coins only. With `reviveMax` 3 and a connection, 1 used leaves 2
    // and shows video and coins, 2 used leaves 1 and shows the coin button alone, and 3 used shows
    // the exit. Without a connection, the coin button alone serves for any number left.
    const bool offersVideo = left > 1 && EngineUtil::CanUseInternet();
    btnAd->object().SetActive(offersVideo);
    btnCoin->object().SetActive(offersVideo);
    btnCoinOnly->object().SetActive(left > 0 && !offersVideo);
    btnExit->object().SetActive(left <= 0);
    widCanRevive->SetActive(left > 0);
    widNoRevive->SetActive(left <= 0);
}

void PanelGameOver::InitOffer(WidgetProductBuy& offer, Money price, const std::string& adLocation) {
    const ProductInfo revive{.type = ProductItemType::revive, .amount = 1, .price = price};
    // Holds its own copy of `revive`, which is gone when the purchase reports back.
    const auto onPurchased = [revive](bool success) {
        if (success) RecordRevive(revive);
    };
    const bool isVideo = price.type == MoneyType::ad;
    offer.Init(revive, adLocation, [] { ReportButton(ResultActions::revive); }, onPurchased,
               {this, [this, isVideo](bool success) { OnCompleteBuy(success, isVideo); }});
}

void PanelGameOver::OnStart() {
    btnClose->onClick.Add({this, &PanelGameOver::OnClick_Close});
    btnExit->onClick.Add({this, &PanelGameOver::OnClick_Close});
}

// A revive that a video paid for arrives while the video still covers the dialog, which then goes
// with the video rather than being seen again on its way out.
void PanelGameOver::OnCompleteBuy(bool success, bool paidByVideo) {
    if (!success) return;
    // Counted only on success, so a failed or cancelled purchase leaves the offers and their price
    // as they were.
    GameData::instance().IncrReviveCount();
    canRevive_ = true;
    Close(paidByVideo);
}

void PanelGameOver::OnClick_Close() {
    ReportButton(ResultActions::exit);
    GameData::instance().FlushInGameData(true);
    // The scene changes only in the callback, once the interstitial is done with.
    OpenAdInterstitialAndLeave(InterstitialAdLocations::result,
                               {this, &PanelGameOver::OnClosedAdInterstitial});
}

void PanelGameOver::OnClosedAdInterstitial() {
    // The flag is shared by the whole app and would outlast this dialog, so it is cleared before
    // the title loads.
    G::flags().isPaused = false;
    navigationController->ChangeScene(SceneType::TITLE);
}

}  // namespace Tarvo

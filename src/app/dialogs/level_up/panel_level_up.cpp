/*
 * Runs the level-up dialog as two views of one panel: the coins are counted first, then the close
 * button turns to the reward, which the player takes or declines. The base class holds this flow,
 * and each kind supplies its analytics words and what a completed purchase does. `OnAwake` sets
 * the offer up, `Init` names the real reward and prepares the coin burst, and `OnStart` sets the
 * burst going, so `Init` has to come before `OnStart`.
 */
#include "app/dialogs/level_up/panel_level_up.h"

#include <algorithm>

#include "app/dialogs/ads/ad_pacing.h"
#include "app/dialogs/rewards/reward_icon.h"
#include "app/dialogs/rewards/widget_coin_burst.h"
#include "app/offers/widget_product_buy.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/sprite_widget.h"
#include "engine/widgets/texture_widget.h"
#include "services/analytics/analytic_helper.h"
#include "storage/game/constants.h"
#include "storage/game/game_data.h"
#include "ui/feedback/vibration_control.h"
#include "ui/util/widget_util.h"

namespace Tarvo {

using namespace AnalyticHelper;

void LevelUpPanelBase::OnAwake() {
    VibrationControl::Vibrate(VibrationStyle::SUCCESS);
    widLevel->object().SetActive(true);
    widReward->object().SetActive(false);
    // The reward is not known yet, so the product has level 0 until `InitLevel` replaces it. The
    // pointer to the virtual `OnCompleteBuy` reaches the derived class's version.
    btnAd->Init({words_.offerType, 0, 1, Money::DEFAULT_PRICE_AD}, words_.videoLocation,
                {this, [this] { ReportButton(words_.offerButton); }},
                {this, &LevelUpPanelBase::OnPurchased}, {this, &LevelUpPanelBase::OnCompleteBuy});
}

void LevelUpPanelBase::InitLevel(int userLevel, const ProductInfo& product) {
    lblLevel->SetText(std::to_string(userLevel));
    btnAd->SetProduct(product);
    btnClose->object().parent()->SetActive(false);

    // Keeps the row between 1 and the maximum. If the maximum were 10, level 14 would pay like
    // level 10, and level 0 like level 1.
    const int row = std::clamp(userLevel, 1, Constants::LEVELUP_COIN_REWARD_LEVEL_MAX);
    const int coins = Constants::LEVELUP_COIN_REWARDS.at(row).amount;
    lblCoinAmount->SetText(RewardIcon::AmountText(coins));
    GameData& data = GameData::instance();
    data.IncrCoin(coins, true);
    coinBurstEnabled_ = true;
    widCoinBurst->Init(data.GetCoin(), coins);
}

void LevelUpPanelBase::OnStart() {
    btnClose->onClick.Add({this, &LevelUpPanelBase::OnClick_Close});
    btnNo->onClick.Add({this, &LevelUpPanelBase::OnClick_Close2});
    widCoinBurst->PayOut(*this, {this, &LevelUpPanelBase::OnCoinBurstEnd});
}

void LevelUpPanelBase::OnCoinBurstEnd() {
    coinBurstEnabled_ = false;
    WidgetUtil::FadeActive(*btnClose->object().parent(), true);
}

void LevelUpPanelBase::OnClick_Close() {
    // Going back leads here without the button, so hiding the button is not enough to hold the
    // panel open while the coins are counted.
    if (coinBurstEnabled_ || isClosing()) return;
    // `std::exchange` sets the flag and returns its old value. The first press gets false and
    // turns to the reward; a later one gets true and counts as a refusal, but does nothing where
    // `btnNo` is hidden, as it is for the free claim.
    if (!std::exchange(closeState_, true)) {
        widLevel->object().SetActive(false);
        widReward->object().SetActive(true);
    } else if (btnNo->object().activeSelf()) {
        OnClick_Close2();
    }
}

void LevelUpPanelBase::OnClick_Close2() {
    ReportButton(RewardActions::close);
    Leave();
}

void LevelUpPanelBase::OnPurchased(bool success) {
    // Only records the sale. How the dialog ends is left to `OnCompleteBuy`.
    if (success) RecordVideoPurchase(btnAd->product(), BuyLocations::levelup);
}

void LevelUpPanelBase::ReportButton(const char* button) const {
    ReportButtonAction(words_.event, button);
}

void LevelUpPanelBase::Leave() {
    OpenAdInterstitial(words_.interstitialLocation,
                       {this, &LevelUpPanelBase::OnClosedAdInterstitial});
}

PanelLevelUpEven::PanelLevelUpEven()
    : LevelUpPanelBase({EventNames::LEVELUP_EVEN, RewardActions::claim,
                        RewardAdLocations::levelup_even, InterstitialAdLocations::levelup_even,
                        ProductItemType::unit}) {}

void PanelLevelUpEven::OnAwake() {
    LevelUpPanelBase::OnAwake();
    const bool isFree = GameData::instance().IsPurchasedNoAds();
    btnAd->object().SetActive(!isFree);
    btnNo->object().SetActive(!isFree);
    btnClaimFree->object().SetActive(isFree);
}

void PanelLevelUpEven::Init(int userLevel, int reward) {
    // Remembering the level grants nothing yet: a declined block of level 7 still closes with 0,
    // because `isClaimedReward_` stays false.
    reward_ = reward;
    texRewardUnit->SetPicture(GameData::GetUnitTexture(UnitType::Block, reward));
    lblRewardLevel->SetText(GameData::ConvertLevelToLabel(reward));
    InitLevel(userLevel, {ProductItemType::unit, reward, 1, Money::DEFAULT_PRICE_AD});
}

void PanelLevelUpEven::OnStart() {
    btnClaimFree->onClick.Add({this, &PanelLevelUpEven::OnClick_ClaimFree});
    LevelUpPanelBase::OnStart();
}

void PanelLevelUpEven::OnClick_ClaimFree() {
    ReportButton(RewardActions::claim_free);
    Claim();
}

void PanelLevelUpEven::OnCompleteBuy(bool success) {
    if (success) Claim();
}

void PanelLevelUpEven::Claim() {
    // Has to be set before `Leave`, since `OnBeforeClosing` reads it to choose the result.
    isClaimedReward_ = true;
    Leave();
}

PanelLevelUpOdd::PanelLevelUpOdd()
    : LevelUpPanelBase({EventNames::LEVELUP_ODD, RewardActions::more,
                        RewardAdLocations::levelup_odd, InterstitialAdLocations::levelup_odd,
                        ProductItemType::reward}) {}

void PanelLevelUpOdd::Init(int userLevel, const ChestProduct& reward) {
    RewardIcon::Show(*sprReward, *lblAmount, reward);
    InitLevel(userLevel, {reward.type, 0, reward.amount, Money::DEFAULT_PRICE_AD});
}

void PanelLevelUpOdd::OnCompleteBuy(bool success) {
    // Closes directly and not through `Leave`, so no interstitial follows the video.
    if (success) Close(true);
}

void PanelLevelUpOdd::OnBeforeClosing() {
    // Settles the queued coins as the panel closes, whether the offer was taken or declined.
    GameData::instance().ApplyRewardQueue();
}

}  // namespace Tarvo

/*
 * Plays a chest's opening and then lets its buttons fade in, while a reward of coins flies into
 * the total. Both forms of Init end in the one that takes a ChestProduct, which subclasses
 * override to add an offer or to queue the reward. What is queued reaches the stock when the burst
 * starts or, without one, when the dialog closes.
 */
#include "app/dialogs/rewards/chest_panels.h"

#include "app/dialogs/ads/ad_pacing.h"
#include "app/dialogs/rewards/reward_icon.h"
#include "app/offers/widget_product_buy.h"
#include "core/numbers/math_util.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/sprite_widget.h"
#include "scene/animation/animation_end_listener.h"
#include "services/analytics/analytic_helper.h"
#include "storage/game/constants.h"
#include "storage/game/game_data.h"
#include "ui/util/widget_util.h"

namespace Tarvo {
namespace {

void ReportButton(const std::string& button) {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::CHEST_GET, button);
}

}  // namespace

void ChestPanelBase::OnAwake() {
    widButtons->SetActive(false);
}

void ChestPanelBase::Init(const ProductInfo& product) {
    VPanelCompleteBuy::Init(product);
    // This call is virtual, so a subclass that overrides only the reward form is set up fully from
    // a product too.
    Init(ChestProduct{product.type, product.amount});
}

void ChestPanelBase::Init(const ChestProduct& reward) {
    // Keeps a product that the other Init has stored. A chest opened with a bare reward gets one
    // without a price.
    if (!product_) product_ = {.type = reward.type, .amount = reward.amount, .price = {}};
    RewardIcon::Show(*sprReward, *lblAmount, reward);
    ExpectReward(reward);
}

void ChestPanelBase::OnStart() {
    VPanelCompleteBuy::OnStart();
    animChest->Play(Action(this, &ChestPanelBase::OnChestOpened));
}

void ChestPanelBase::OnChestOpened() {
    if (coinBurstEnabled_) PlayCoinButst();
    WidgetUtil::FadeActive(*widButtons, true);
    // From here on GoBack may close the dialog, though a burst that has just started still holds
    // it back until it ends.
    isReady_ = true;
}

void ChestPanelBase::GoBack() {
    if (isReady_ && !coinBurstEnabled_) OnClick_Close();
}

void VPanelRewardChest::Init(const ChestProduct& reward) {
    ChestPanelBase::Init(reward);
    const ChestProduct more = PickReward();
    btnAd->Init({.type = more.type, .amount = more.amount, .price = Money::DEFAULT_PRICE_AD},
                AnalyticHelper::RewardAdLocations::chest,
                [] { ReportButton(AnalyticHelper::RewardActions::more); },
                {this, &VPanelRewardChest::OnPurchased}, {this, &VPanelRewardChest::OnCompleteBuy});
    if (btnClaimFree) btnClaimFree->onClick.Set({this, &VPanelRewardChest::OnClick_ClaimFree});
}

ChestProduct VPanelRewardChest::PickReward() const {
    using namespace Constants;
    // The weights choose an index into the list of chests, so both lists must keep the same order
    // and length.
    return MORE_CHESTS.at(MathUtil::RandomChoice(MORE_CHEST_WEIGHTS, MORE_CHEST_WEIGHT_SUM));
}

// Makes no check for a pending burst, unlike the base's version; GoBack has made it before calling
// here.
void VPanelRewardChest::OnClick_Close() {
    ReportButton(AnalyticHelper::RewardActions::close);
    Close();
}

void VPanelRewardChest::OnClick_ClaimFree() {
    ReportButton(AnalyticHelper::RewardActions::claim_free);
    Close();
}

void VPanelRewardChest::OnPurchased(bool success) {
    if (success) RecordVideoPurchase(btnAd->product(), AnalyticHelper::BuyLocations::chest);
}

void VPanelRewardChest::OnCompleteBuy(bool success) {
    if (success) Close(true);
}

// The chest is drawn first, with the coins as they stand, and the reward is queued after that.
void PanelRewardLevelupChest::Init(const ChestProduct& reward) {
    VPanelRewardChest::Init(reward);
    GameData::instance().IncrItem(reward.type, reward.amount, true);
}

ChestProduct PanelRewardLevelupChest::PickReward() const {
    using namespace Constants;
    return MORE_LEVELUP_REWARDS.at(
        MathUtil::RandomChoice(MORE_LEVELUP_REWARD_WEIGHTS, MORE_LEVELUP_REWARD_WEIGHT_SUM));
}

void PanelRewardChestMore::Init(const ChestProduct& reward) {
    ChestPanelBase::Init(reward);
    GameData::instance().IncrItem(reward.type, reward.amount, true);
}

}  // namespace Tarvo

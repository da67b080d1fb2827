/*
 * Carries a gain from the reward queue to the screen. Init notes the coins and arms a burst if the
 * reward is coins, a subclass plays it from OnStart or later, and the flag `coinBurstEnabled_`
 * keeps the close button from working until the burst has ended.
 */
#include "app/dialogs/rewards/v_panel_complete_buy.h"

#include "app/dialogs/rewards/widget_coin_burst.h"
#include "engine/widgets/button.h"
#include "storage/game/game_data.h"
#include "ui/util/widget_util.h"

namespace Tarvo {

void VPanelCompleteBuy::Init(const ProductInfo& product) {
    product_ = product;
    ExpectReward({product.type, product.amount});
}

void VPanelCompleteBuy::OnStart() {
    if (btnClose) btnClose->onClick.Add({this, &VPanelCompleteBuy::OnClick_Close});
}

// Rewards other than coins have no burst to apply the queue, so they enter the stock here.
void VPanelCompleteBuy::OnBeforeClosing() {
    GameData::instance().ApplyRewardQueue();
}

void VPanelCompleteBuy::OnClick_Close() {
    if (!coinBurstEnabled_) Close();
}

void VPanelCompleteBuy::SetCoinTotal(int total) {
    if (widCoinBurst) widCoinBurst->SetCoinTotal(total);
}

void VPanelCompleteBuy::ResetCoinButst(int before, int amount) {
    coinBurstEnabled_ = true;
    if (widCoinBurst) widCoinBurst->Init(before, amount);
}

void VPanelCompleteBuy::PlayCoinButst(const Action& onFinished) {
    widCoinBurst->PayOut(*this, {this, [this, onFinished] {
                                     // Cleared before the callback runs, so that a callback may
                                     // already close the dialog through OnClick_Close.
                                     coinBurstEnabled_ = false;
                                     onFinished();
                                 }});
}

void VPanelCompleteBuy::ExpectReward(const ChestProduct& reward) {
    const int coins = GameData::instance().GetCoin();
    SetCoinTotal(coins);
    // Cleared first, since Init may run this more than once and only the last reward should
    // decide.
    coinBurstEnabled_ = false;
    if (reward.type == ProductItemType::coin) ResetCoinButst(coins, reward.amount);
}

void VPanelCompleteBuy::ShowAfterCoinBurst(Ref<SceneObject> buttons) {
    const Action show(this, [buttons] { WidgetUtil::FadeActive(*buttons, true); });
    coinBurstEnabled_ ? PlayCoinButst(show) : show();
}

}  // namespace Tarvo

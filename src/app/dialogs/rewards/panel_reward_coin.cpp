/*
 * Queues the coins and leaves the burst that the base has prepared to OnStart, which plays it and
 * fades in the buttons when it ends.
 */
#include "app/dialogs/rewards/panel_reward_coin.h"

#include "app/dialogs/rewards/reward_icon.h"
#include "engine/widgets/label_widget.h"
#include "storage/game/game_data.h"

namespace Tarvo {

void PanelRewardCoin::Init(const ProductInfo& product) {
    VPanelCompleteBuy::Init(product);
    GameData::instance().IncrItem(product.type, product.amount, true);
    lblAmount->SetText(RewardIcon::AmountText(product.amount));
    widButtons->SetActive(false);
}

void PanelRewardCoin::OnStart() {
    VPanelCompleteBuy::OnStart();
    ShowAfterCoinBurst(widButtons);
}

}  // namespace Tarvo

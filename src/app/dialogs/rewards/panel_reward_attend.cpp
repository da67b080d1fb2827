/*
 * Shows one reward in a large view or several in a row of slots, and joins all their coins into a
 * single burst. It grants nothing itself.
 */
#include "app/dialogs/rewards/panel_reward_attend.h"

#include "app/dialogs/rewards/reward_icon.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/sprite_widget.h"
#include "storage/game/game_data.h"

namespace Tarvo {

void PanelRewardAttend::Init(const ProductInfo& product) {
    VPanelCompleteBuy::Init(product);
    // Init for the list sets the coin total and the burst flag anew, replacing what the base has
    // just set.
    Init({{product.type, product.amount}}, 1);
}

void PanelRewardAttend::Init(const std::vector<ChestProduct>& rewards, int multiply) {
    const bool isSingle = rewards.size() == 1;
    widReward->SetActive(isSingle);
    widRewards->SetActive(!isSingle);

    int coinIncrAmount = 0;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const ChestProduct shown{rewards[i].type, rewards[i].amount * multiply};
        // Coins are summed after multiplying: 100 and 50 with `multiply` 2 make one burst of 300.
        // A reward beyond the last slot is not drawn, yet its coins still count.
        if (shown.type == ProductItemType::coin) coinIncrAmount += shown.amount;
        if (isSingle) {
            RewardIcon::Show(*sprReward, *lblAmount, shown);
        } else if (i < sprRewards.size()) {
            RewardIcon::Show(*sprRewards[i], *lblAmounts.at(i), shown);
        }
    }

    const int coins = GameData::instance().GetCoin();
    SetCoinTotal(coins);
    coinBurstEnabled_ = coinIncrAmount > 0;
    if (coinBurstEnabled_) ResetCoinButst(coins, coinIncrAmount);
    widButtons->SetActive(!coinBurstEnabled_);
}

void PanelRewardAttend::OnStart() {
    VPanelCompleteBuy::OnStart();
    ShowAfterCoinBurst(widButtons);
}

}  // namespace Tarvo

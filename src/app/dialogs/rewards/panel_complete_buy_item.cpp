/*
 * Queues the bought items and shows them with their icon and amount. The buttons stay hidden from
 * OnAwake until OnStart fades them in, which for coins happens only after the burst has played.
 */
#include "app/dialogs/rewards/panel_complete_buy_item.h"

#include "app/dialogs/rewards/reward_icon.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/sprite_widget.h"
#include "storage/game/game_data.h"

namespace Tarvo {

void PanelCompleteBuyItem::OnAwake() {
    widButtons->SetActive(false);
}

void PanelCompleteBuyItem::Init(const ProductInfo& product) {
    VPanelCompleteBuy::Init(product);
    GameData::instance().IncrItem(product.type, product.amount, true);
    RewardIcon::Show(*sprReward, *lblAmount, {product.type, product.amount});
}

void PanelCompleteBuyItem::OnStart() {
    VPanelCompleteBuy::OnStart();
    ShowAfterCoinBurst(widButtons);
}

}  // namespace Tarvo

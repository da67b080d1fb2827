/*
 * Fills one video offer and up to three coin offers for a single item type, and leaves each sale
 * to its `WidgetProductBuy`. An offer answers through three callbacks: the click is reported, a
 * successful purchase is recorded, and the completed purchase closes the panel. `Init` sets the
 * offers up, while `OnStart` only hooks the close button.
 */
#include "app/dialogs/items/panel_item_buy.h"

#include <algorithm>
#include <array>

#include "app/dialogs/ads/ad_pacing.h"
#include "app/dialogs/rewards/reward_icon.h"
#include "app/offers/widget_product_buy.h"
#include "app/offers/widget_use_item.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/sprite_widget.h"
#include "services/analytics/analytic_helper.h"
#include "storage/game/constants.h"

namespace Tarvo {
namespace {

using namespace AnalyticHelper;

/// Cheapest first.
std::vector<ProductInfo> PacksOf(ProductItemType type) {
    // Filters and sorts a copy, which leaves the shared catalogue untouched. The stable sort keeps
    // packs of equal price in catalogue order.
    std::vector<ProductInfo> packs = Constants::ITEM_PRODUCTS;
    std::erase_if(packs, [type](const ProductInfo& pack) { return pack.type != type; });
    std::ranges::stable_sort(packs, {}, [](const ProductInfo& pack) { return pack.price.amount; });
    return packs;
}

void RecordPurchase(const ProductInfo& item) {
    // A video purchase has a record of its own. A coin purchase is reported twice, as coins spent
    // and as goods bought: a pack for 100 coins gives a use of 100 coins and a buy of that pack.
    if (item.price.type == MoneyType::ad) return RecordVideoPurchase(item, BuyLocations::ingame);
    ReportUse({.type = ProductItemType::coin, .amount = item.price.amount, .price = {}});
    ReportBuy(item, BuyLocations::ingame);
}

}  // namespace

void PanelItemBuy::Init(ProductItemType type) {
    if (widBomb) widBomb->SetActive(type == ProductItemType::bomb);
    if (widLevelUp) widLevelUp->SetActive(type == ProductItemType::levelUp);
    if (widShuffle) widShuffle->SetActive(type == ProductItemType::shuffle);
    for (const Ref<SpriteWidget>& icon : sprReward) RewardIcon::Show(*icon, type);

    InitOffer(*btnAd, *lblAmountAd, {.type = type, .amount = 1, .price = Money::DEFAULT_PRICE_AD});
    InitPacks(type);
}

void PanelItemBuy::InitPacks(ProductItemType type) {
    const std::vector<ProductInfo> packs = PacksOf(type);
    const std::array offers = {btnCoin1, btnCoin2, btnCoin3};
    const std::array amounts = {lblAmountCoin1, lblAmountCoin2, lblAmountCoin3};
    for (std::size_t i = 0; i < offers.size(); ++i) {
        // The loop runs over the slots, not the packs: with two packs the third slot is hidden,
        // and a fourth pack would get no button.
        offers[i]->object().parent()->SetActive(i < packs.size());
        if (i < packs.size()) InitOffer(*offers[i], *amounts[i], packs[i]);
    }
}

void PanelItemBuy::InitOffer(WidgetProductBuy& offer, LabelWidget& amount,
                             const ProductInfo& product) {
    amount.SetText("×" + std::to_string(product.amount));
    const auto onClick = [type = product.type] { ReportItemButton("buy", type); };
    // Holds its own copy of `product`, because the list in `InitPacks` is gone by the time a
    // purchase ends.
    const auto onPurchased = [this, product](bool success) {
        if (!success) return;
        RecordPurchase(product);
        // The prize answers the offer, which goes as the prize does.
        KeepHiddenWhenUncovered();
    };
    const char* adLocation = product.price.type == MoneyType::ad ? RewardAdLocations::ingame : "";
    offer.Init(product, adLocation, onClick, {this, onPurchased},
               {this, &PanelItemBuy::OnCompleteBuy});
}

void PanelItemBuy::OnStart() {
    if (btnClose) btnClose->onClick.Add({this, &PanelItemBuy::OnClick_Close});
}

void PanelItemBuy::OnCompleteBuy(bool success) {
    if (success) Close(true);
}

void PanelItemBuy::OnClick_Close() {
    ReportButtonAction(EventNames::INGAME_ACTION, InGameActions::cancel_buy_item);
    Close();
}

}  // namespace Tarvo

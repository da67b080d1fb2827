/*
 * Sells a chef draw for coins and coins for a video, next to the list of chefs. Both offers run
 * through WidgetProductBuy, which reports in two steps: the purchase callback as soon as the
 * payment is settled, the completion callback once any feedback panel has closed. The draw's price
 * lives in GameData, so a purchase changes it there first and RefreshDraw copies it to the button
 * later.
 */
#include "app/dialogs/shop/panel_shop.h"

#include "app/dialogs/shop/shop_chef_list.h"
#include "app/offers/widget_product_buy.h"
#include "engine/widgets/button.h"
#include "services/analytics/analytic_helper.h"
#include "storage/achievements/achieve_control.h"
#include "storage/achievements/achieve_helper.h"
#include "storage/game/game_data.h"
#include "storage/settings/game_settings.h"

namespace Tarvo {
namespace {

void Report(const char* action) {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::SHOP_ACTION, action);
}

/// Its id of 0 asks for any chef that the player lacks.
ProductInfo ChefDraw() {
    return {
        ProductItemType::chef, 0, 1, {MoneyType::coin, GameData::instance().GetChefUnlockPrice()}};
}

ProductInfo VideoReward() {
    return {ProductItemType::coin, 0, GameSettings::instance().shopAdRewardAmount,
            Money::DEFAULT_PRICE_AD};
}

}  // namespace

// Before the opening tweens, so that the draw never shows the template's price of 0 meanwhile.
void PanelShop::OnBeforeOpenning() {
    // Must precede ChefDraw, which copies the current price into the product.
    GameData::instance().ResetChefUnlockPrice();
    btnCoin->Init(ChefDraw(), "", [] { Report(AnalyticHelper::ShopActions::gatcha); },
                  {this, &PanelShop::OnPurchasedGatcha}, {this, &PanelShop::OnCompleteGatcha});
    RefreshDraw();
    btnAd->Init(
        VideoReward(), AnalyticHelper::RewardAdLocations::shop,
        [] { Report(AnalyticHelper::ShopActions::reward); },
        [](bool success) {
            if (success) AchieveHelper::WatchAd();
        },
        {this, &PanelShop::OnCompleteAd});
    scrollView->SetDepth(panelDepth() + 2);
    scrollView->Init();
}

void PanelShop::OnStart() {
    btnClose->onClick.Add({this, [this] { Close(); }});
}

void PanelShop::OnBeforeClosing() {
    // New marks last until the shop is left, since the cells read this list when they redraw.
    GameData::instance().ClearNewChefs();
}

void PanelShop::RefreshDraw() {
    btnCoin->SetProduct(ChefDraw());
    // This also publishes whether the next draw is affordable, which the shop's buttons show.
    GameData::instance().CheckHasBuyableChef();
    // Comes after SetProduct, whose status update may switch the button back on.
    if (!GameData::instance().HasBuyableChef()) btnCoin->SetIsEnabled(false);
}

void PanelShop::OnPurchasedGatcha(bool success) {
    if (!success) return;
    // The button still holds the price that was paid; it takes the next one in OnCompleteGatcha,
    // after this report.
    AnalyticHelper::ReportUse({ProductItemType::coin, 0, btnCoin->product().price.amount, {}});
    AnalyticHelper::ReportBuy({ProductItemType::chef, 0, 1, {}},
                              AnalyticHelper::BuyLocations::shop);
    AchieveControl::instance().Incr(AchieveHelper::CHEF_DRAWS, AchieveHelper::CHEF_DRAW_BY_COIN, {},
                                    false, 1);
    AchieveControl::instance().Flush();
    GameData::instance().ResetChefUnlockPrice();
}

void PanelShop::OnCompleteGatcha(bool success) {
    if (!success) return;
    RefreshDraw();
    scrollView->OnAddedNewUnit();
}

void PanelShop::OnCompleteAd(bool success) {
    if (!success) return;
    // The coins gained may now cover a draw that was out of reach.
    RefreshDraw();
    AnalyticHelper::ReportBuy(VideoReward(), AnalyticHelper::BuyLocations::shop);
}

}  // namespace Tarvo

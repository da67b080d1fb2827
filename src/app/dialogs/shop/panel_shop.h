#pragma once

#include "ui/navigation/panel_base.h"

namespace Tarvo {

class ShopChefList;
class WidgetProductBuy;

/// Where chefs are drawn and chosen. The offers' feedback panels hand over what was bought.
class PanelShop : public PanelBase {
public:
    Ref<Button> btnClose;
    /// A new chef for coins.
    Ref<WidgetProductBuy> btnCoin;
    /// Coins for a video.
    Ref<WidgetProductBuy> btnAd;
    Ref<ShopChefList> scrollView;

protected:
    void OnBeforeOpenning() override;
    void OnStart() override;
    void OnBeforeClosing() override;

private:
    void RefreshDraw();

    void OnPurchasedGatcha(bool success);
    void OnCompleteGatcha(bool success);
    void OnCompleteAd(bool success);
};

}  // namespace Tarvo

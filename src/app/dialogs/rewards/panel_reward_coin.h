#pragma once

#include "app/dialogs/rewards/v_panel_complete_buy.h"

namespace Tarvo {

class LabelWidget;

/// Grants a product of coins and shows them flying into the total.
class PanelRewardCoin final : public VPanelCompleteBuy {
public:
    Ref<LabelWidget> lblAmount;
    Ref<SceneObject> widButtons;

    void Init(const ProductInfo& product) override;

private:
    void OnStart() override;
};

}  // namespace Tarvo

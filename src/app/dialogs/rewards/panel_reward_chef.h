#pragma once

#include "app/dialogs/rewards/v_panel_complete_buy.h"

namespace Tarvo {

class TextureWidget;

/// The feedback of the chef draw: it adds the chef to the player's.
class PanelRewardChef final : public VPanelCompleteBuy {
public:
    Ref<Button> btnSelect;
    Ref<TextureWidget> texChef;

    /// The product's id is the chef's; 0 draws one of those that the player does not own.
    void Init(const ProductInfo& product) override;

private:
    void OnStart() override;
    void OnClick_Select();

    int unitId_ = 0;
};

}  // namespace Tarvo

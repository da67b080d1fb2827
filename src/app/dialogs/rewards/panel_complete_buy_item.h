#pragma once

#include "app/dialogs/rewards/v_panel_complete_buy.h"

namespace Tarvo {

class LabelWidget;
class SpriteWidget;

/// The feedback of an offer of items or coins, which it grants.
class PanelCompleteBuyItem final : public VPanelCompleteBuy {
public:
    Ref<LabelWidget> lblAmount;
    Ref<SpriteWidget> sprReward;
    Ref<SceneObject> widButtons;

    void Init(const ProductInfo& product) override;

private:
    void OnAwake() override;
    void OnStart() override;
};

}  // namespace Tarvo

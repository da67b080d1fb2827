#pragma once

#include <vector>

#include "app/dialogs/rewards/v_panel_complete_buy.h"

namespace Tarvo {

class LabelWidget;
class SpriteWidget;

/// Shows a day's attendance rewards, which the opener has queued.
class PanelRewardAttend final : public VPanelCompleteBuy {
public:
    /// The view for a single reward.
    Ref<SceneObject> widReward;
    Ref<LabelWidget> lblAmount;
    Ref<SpriteWidget> sprReward;
    /// The view for several, with a label and a sprite for each.
    Ref<SceneObject> widRewards;
    std::vector<Ref<LabelWidget>> lblAmounts;
    std::vector<Ref<SpriteWidget>> sprRewards;
    Ref<SceneObject> widButtons;

    void Init(const ProductInfo& product) override;
    /// Shows each amount `multiply` times as large.
    void Init(const std::vector<ChestProduct>& rewards, int multiply);

private:
    void OnStart() override;
};

}  // namespace Tarvo

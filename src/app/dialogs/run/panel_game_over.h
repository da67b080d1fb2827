#pragma once

#include "storage/game/economy_types.h"
#include "ui/navigation/panel_base.h"

namespace Tarvo {

class WidgetProductBuy;

/// Offers a revive when a run has ended. Its result is whether one was bought; its two ways out
/// lead to the title instead, without any result.
class PanelGameOver final : public PanelBase {
public:
    /// Shown together.
    Ref<WidgetProductBuy> btnAd;
    Ref<WidgetProductBuy> btnCoin;
    /// Shown without a network, and for the run's last revive.
    Ref<WidgetProductBuy> btnCoinOnly;
    /// Shown when no revive is left.
    Ref<Button> btnExit;
    /// The words for a run that can go on, and for one that cannot.
    Ref<SceneObject> widCanRevive;
    Ref<SceneObject> widNoRevive;
    Ref<Button> btnClose;

    void OnCompleteBuy(bool success, bool paidByVideo);
    void OnClosedAdInterstitial();

private:
    void OnAwake() override;
    void OnStart() override;
    void OnBeforeClosing() override { onClose.SetParameter(0, canRevive_); }

    void InitOffer(WidgetProductBuy& offer, Money price, const std::string& adLocation);
    void OnClick_Close();

    bool canRevive_ = false;
};

}  // namespace Tarvo

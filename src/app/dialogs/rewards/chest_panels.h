#pragma once

#include "app/dialogs/rewards/v_panel_complete_buy.h"

namespace Tarvo {

class AnimationEndListener;
class LabelWidget;
class SpriteWidget;
class WidgetProductBuy;

/// A chest that opens to show one reward. Until it is open, there is no way out.
class ChestPanelBase : public VPanelCompleteBuy {
public:
    Ref<LabelWidget> lblAmount;
    Ref<SpriteWidget> sprReward;
    Ref<AnimationEndListener> animChest;
    Ref<SceneObject> widButtons;

    void Init(const ProductInfo& product) override;
    virtual void Init(const ChestProduct& reward);

    void GoBack() override;

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void OnChestOpened();

    bool isReady_ = false;
};

/// A chest that offers a second, random reward for a video.
class VPanelRewardChest : public ChestPanelBase {
public:
    Ref<WidgetProductBuy> btnAd;
    /// May be absent.
    Ref<Button> btnClaimFree;

    using ChestPanelBase::Init;
    void Init(const ChestProduct& reward) override;

protected:
    /// Draws the second reward.
    virtual ChestProduct PickReward() const;

    void OnClick_Close() override;

private:
    void OnClick_ClaimFree();
    void OnPurchased(bool success);
    void OnCompleteBuy(bool success);
};

/// A chest collected on the board. The opener has queued its reward.
class PanelRewardChest final : public VPanelRewardChest {};

/// The chest of a new user level, which queues its reward itself.
class PanelRewardLevelupChest final : public VPanelRewardChest {
public:
    using VPanelRewardChest::Init;
    void Init(const ChestProduct& reward) override;

private:
    ChestProduct PickReward() const override;
};

/// The feedback of a chest's offer: it queues the second reward.
class PanelRewardChestMore final : public ChestPanelBase {
public:
    using ChestPanelBase::Init;
    void Init(const ChestProduct& reward) override;
};

}  // namespace Tarvo

#pragma once

#include "storage/game/economy_types.h"
#include "ui/navigation/panel_base.h"

namespace Tarvo {

class LabelWidget;
class SpriteWidget;
class TextureWidget;
class WidgetCoinBurst;
class WidgetProductBuy;

/// Celebrates a new user level with coins, and then turns to a second view that offers a reward
/// for a video.
class LevelUpPanelBase : public PanelBase {
public:
    Ref<Widget> widLevel;
    Ref<LabelWidget> lblLevel;
    /// Hidden until the coins have been counted.
    Ref<Button> btnClose;
    Ref<WidgetCoinBurst> widCoinBurst;
    Ref<LabelWidget> lblCoinAmount;
    Ref<Widget> widReward;
    Ref<WidgetProductBuy> btnAd;
    Ref<Button> btnNo;

    virtual void OnCompleteBuy(bool success) = 0;
    void OnClosedAdInterstitial() { Close(); }

    void GoBack() override { OnClick_Close(); }

protected:
    /// What analytics calls one kind of this dialog and its parts.
    struct Words {
        const char* event;
        const char* offerButton;
        const char* videoLocation;
        const char* interstitialLocation;
        /// The kind of product that the offer stands for until `Init` names the reward.
        ProductItemType offerType;
    };

    explicit LevelUpPanelBase(const Words& words) : words_(words) {}

    void OnAwake() override;
    void OnStart() override;

    /// Queues the level's coins, and offers `product` for a video.
    void InitLevel(int userLevel, const ProductInfo& product);
    void ReportButton(const char* button) const;
    /// Closes, after an interstitial if one is due.
    void Leave();

private:
    void OnPurchased(bool success);
    void OnCoinBurstEnd();
    void OnClick_Close();
    void OnClick_Close2();

    Words words_;
    bool coinBurstEnabled_ = false;
    /// The reward view is showing.
    bool closeState_ = false;
};

/// Offers a block. Its result is that block's level, or 0 when it was declined.
class PanelLevelUpEven final : public LevelUpPanelBase {
public:
    Ref<TextureWidget> texRewardUnit;
    Ref<LabelWidget> lblRewardLevel;
    /// Takes the place of `btnAd` and `btnNo` for a player without ads.
    Ref<Button> btnClaimFree;

    PanelLevelUpEven();

    void Init(int userLevel, int reward);
    void OnCompleteBuy(bool success) override;

private:
    void OnAwake() override;
    void OnStart() override;
    void OnBeforeClosing() override { onClose.SetParameter(0, isClaimedReward_ ? reward_ : 0); }

    void OnClick_ClaimFree();
    void Claim();

    bool isClaimedReward_ = false;
    int reward_ = 0;
};

/// Offers items or coins, which the offer's feedback panel grants.
class PanelLevelUpOdd final : public LevelUpPanelBase {
public:
    Ref<LabelWidget> lblAmount;
    Ref<SpriteWidget> sprReward;

    PanelLevelUpOdd();

    void Init(int userLevel, const ChestProduct& reward);
    void OnCompleteBuy(bool success) override;

private:
    void OnBeforeClosing() override;
};

}  // namespace Tarvo

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "storage/game/economy_types.h"
#include "ui/feedback/sound_item_info.h"

namespace Tarvo {

class Button;
class LabelWidget;

/// A button that gives a product for a rewarded video or for coins. It takes the payment but grants
/// nothing: that is left either to the owner's `onComplete` or to the feedback panel.
class WidgetProductBuy : public Component {
public:
    using Predicate = std::function<bool(const ProductInfo&)>;

    Ref<Button> btnBuy;
    /// The button is disabled while the offer cannot be taken.
    bool useDisableState = false;
    /// The owner's predicate also decides the looks. It always decides a purchase.
    bool usePredicateFunc = false;
    /// Shown while the offer can be taken, and while it cannot.
    std::vector<Ref<SceneObject>> widEnabledChildren;
    std::vector<Ref<SceneObject>> widDisabledChildren;
    /// The faces for a price above 0, and for one of 0.
    Ref<SceneObject> widBuyNormal;
    Ref<SceneObject> widBuyFree;
    bool usePurchasedSound = false;
    SoundItemInfo sndPurchased;
    /// A `VPanelConfirmBuy` that asks before coins are spent. Each of the three may name no panel.
    std::string confirmPanelType;
    /// Opened when the coins do not suffice.
    std::string notEnoughPanelType;
    /// A `VPanelCompleteBuy` that shows the product and grants it.
    std::string completeFeedbackPanelType;

    /// `onClick` hears each accepted tap and `onPurchased` the outcome of a payment. `onComplete`
    /// comes last, once the panel that the tap opened has closed. A declined confirmation calls
    /// neither of the latter two. `adLocation` is one of the `RewardAdLocations`.
    void Init(const ProductInfo& product, std::string adLocation, Action onClick,
              Callback<bool> onPurchased, Callback<bool> onComplete);
    bool isInit() const { return isInit_; }

    const ProductInfo& product() const { return product_; }
    void SetProduct(const ProductInfo& product);
    void SetBuyPredicate(Predicate canBuy) { canBuy_ = std::move(canBuy); }

    bool isEnabled() const;
    void SetIsEnabled(bool isEnabled);

    /// What a tap does. It is ignored while a purchase is under way.
    void Click();

    /// Whether the price can be paid now.
    virtual bool CanBuy() const;
    /// Owners call it after changing what the offer depends on.
    virtual void UpdateStatus();
    /// Returns whether the offer now looks as if it can be taken.
    virtual bool UpdateChildrenState();

private:
    bool IsAccepted() const { return !canBuy_ || canBuy_(product_); }
    bool IsBuyable() const { return CanBuy() && (!usePredicateFunc || IsAccepted()); }
    void UpdateFreeMark();

    void Refuse();
    void Buy();
    void Spend();
    void OnConfirm_BuyProduct_Money(bool confirmed);
    void OnComplete_BuyProduct_Ad(bool success);
    void Complete(bool success);
    void Finish(bool success);

    bool isInit_ = false;
    ProductInfo product_;
    std::string adLocation_;
    Predicate canBuy_;
    Action onClick_;
    Callback<bool> onPurchased_;
    Callback<bool> onComplete_;
    bool isWaitingBuy_ = false;
};

/// An offer that shows how many videos are still to be watched, when its price counts them.
class WidgetProductBuyAd final : public WidgetProductBuy {
public:
    Ref<LabelWidget> lblCount;
    std::vector<Ref<LabelWidget>> lblCounts;

    void UpdateStatus() override;
};

/// An offer that shows its price in coins.
class WidgetProductBuyMoney final : public WidgetProductBuy {
public:
    Ref<LabelWidget> lblPrice;
    std::vector<Ref<LabelWidget>> lblPrices;

    void UpdateStatus() override;
};

}  // namespace Tarvo

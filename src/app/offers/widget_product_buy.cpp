/*
 * Carries one offer from the tap to its result, as a chain of panels that continue through
 * onClose. Click checks the price, Buy collects a video, a confirmation or the coins directly,
 * Complete announces the payment and shows feedback, and Finish reports the end. isWaitingBuy_
 * spans the whole chain, so a path that ends without clearing it would leave the button dead.
 * onPurchased_ runs when the payment is settled, onComplete_ after the last panel.
 */
#include "app/offers/widget_product_buy.h"

#include <algorithm>

#include "app/dialogs/ads/ad_panels.h"
#include "app/dialogs/rewards/v_panel_complete_buy.h"
#include "app/dialogs/rewards/v_panel_confirm_buy.h"
#include "core/numbers/numeric_extension.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label_widget.h"
#include "storage/game/game_data.h"
#include "ui/feedback/sound_util.h"

namespace Tarvo {
namespace {

/// Empty when the setting names no panel.
template <class T>
Ref<T> PushIfNamed(const std::string& panelType) {
    if (!PanelType::NamesPanel(panelType)) return {};
    return UINavigationController::instance()->PushPanel<T>(panelType);
}

// The first label may be missing, but the entries of the list may not.
void SetTexts(const Ref<LabelWidget>& first, const std::vector<Ref<LabelWidget>>& others,
              const std::string& text) {
    if (first) first->SetText(text);
    for (const Ref<LabelWidget>& label : others) label->SetText(text);
}

}  // namespace

void WidgetProductBuy::Init(const ProductInfo& product, std::string adLocation, Action onClick,
                            Callback<bool> onPurchased, Callback<bool> onComplete) {
    adLocation_ = std::move(adLocation);
    onClick_ = std::move(onClick);
    onPurchased_ = std::move(onPurchased);
    onComplete_ = std::move(onComplete);
    // Init can be repeated, and a second handler would run Click twice for one tap.
    if (!isInit_) btnBuy->onClick.Add({this, &WidgetProductBuy::Click});
    SetProduct(product);
    isInit_ = true;
}

void WidgetProductBuy::SetProduct(const ProductInfo& product) {
    product_ = product;
    UpdateStatus();
}

bool WidgetProductBuy::isEnabled() const {
    return btnBuy->isEnabled();
}

void WidgetProductBuy::SetIsEnabled(bool isEnabled) {
    btnBuy->SetIsEnabled(isEnabled);
}

bool WidgetProductBuy::CanBuy() const {
    return GameData::instance().CanBuy(product_.price);
}

void WidgetProductBuy::UpdateStatus() {
    if (useDisableState) SetIsEnabled(IsBuyable());
    UpdateChildrenState();
    UpdateFreeMark();
}

bool WidgetProductBuy::UpdateChildrenState() {
    const bool state = useDisableState ? isEnabled() : IsBuyable();
    for (const Ref<SceneObject>& child : widEnabledChildren) child->SetActive(state);
    for (const Ref<SceneObject>& child : widDisabledChildren) child->SetActive(!state);
    return state;
}

void WidgetProductBuy::UpdateFreeMark() {
    if (!widBuyFree) return;
    const bool isFree = product_.price.amount == 0;
    widBuyFree->SetActive(isFree);
    // When the normal look is among the enabled children, UpdateChildrenState has already set it;
    // turning it on here would show it for an offer that cannot be bought.
    const bool followsState = std::ranges::count(widEnabledChildren, widBuyNormal) > 0;
    if (widBuyNormal && (isFree || !followsState)) widBuyNormal->SetActive(!isFree);
}

void WidgetProductBuy::Click() {
    if (std::exchange(isWaitingBuy_, true)) return;
    // May still change the product through SetProduct, so it comes before the price is checked.
    onClick_();
    CanBuy() ? Buy() : Refuse();
}

// No payment was tried, so onPurchased_ stays silent; onComplete_ gets false once the notice
// closes, or at once without one.
void WidgetProductBuy::Refuse() {
    const bool isAd = product_.price.type == MoneyType::ad;
    const auto notice = PushIfNamed<UIPanelController>(isAd ? "" : notEnoughPanelType);
    if (!notice) return Finish(false);
    notice->onClose.AddOnce({this, [this] { Finish(false); }});
}

void WidgetProductBuy::Buy() {
    if (!IsAccepted()) {
        onPurchased_(false);
        return Finish(false);
    }
    if (product_.price.type == MoneyType::ad) {
        const auto video = PushIfNamed<PanelAdRewardVideo>(PanelType::AD_VIDEO);
        video->onClose.AddOnce(NAMED_CALLBACK(OnComplete_BuyProduct_Ad));
        video->Init(adLocation_);
    } else if (const auto question = PushIfNamed<VPanelConfirmBuy>(confirmPanelType)) {
        question->onClose.AddOnce(NAMED_CALLBACK(OnConfirm_BuyProduct_Money));
        question->Init(product_);
    } else {
        Spend();
    }
}

void WidgetProductBuy::Spend() {
    Complete(GameData::instance().DecrMoney(product_.price));
}

void WidgetProductBuy::OnConfirm_BuyProduct_Money(bool confirmed) {
    if (confirmed) return Spend();
    // Declining ends the attempt without either callback; the button just takes taps again.
    isWaitingBuy_ = false;
}

void WidgetProductBuy::OnComplete_BuyProduct_Ad(bool success) {
    // A price of 3 needs three videos: counts of 1 and 2 complete as not bought, and 3 as bought.
    // At 0 or less, one video is enough. A failed video is not counted.
    const int views = product_.price.amount;
    if (!success || views <= 0) return Complete(success);
    Complete(GameData::instance().IncrRewardAdViewCount(product_.id) >= views);
}

void WidgetProductBuy::Complete(bool success) {
    onPurchased_(success);
    // Follows the callback, so that the button reflects what the purchase and the callback have
    // changed.
    UpdateStatus();
    if (!success) return Finish(false);

    if (usePurchasedSound && !sndPurchased.itemId.empty()) SoundUtil::Play(sndPurchased);
    const auto feedback = PushIfNamed<VPanelCompleteBuy>(completeFeedbackPanelType);
    if (!feedback) return Finish(true);
    feedback->onClose.AddOnce({this, [this] { Finish(true); }});
    feedback->Init(product_);
}

void WidgetProductBuy::Finish(bool success) {
    onComplete_(success);
    // Cleared last, so that a Click made from inside the callback is ignored.
    isWaitingBuy_ = false;
}

void WidgetProductBuyAd::UpdateStatus() {
    WidgetProductBuy::UpdateStatus();
    const int views = product().price.amount;
    if (views <= 0) return;
    // With 3 videos asked and 1 seen, the labels show 2.
    const int remaining = views - GameData::instance().GetRewardAdViewCount(product().id);
    SetTexts(lblCount, lblCounts, std::to_string(remaining));
}

void WidgetProductBuyMoney::UpdateStatus() {
    WidgetProductBuy::UpdateStatus();
    SetTexts(lblPrice, lblPrices, NumericExtension::FormatNumber(product().price.amount));
}

}  // namespace Tarvo

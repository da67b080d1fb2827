/*
 * Builds buttons that sell a product for a video or for coins, by adding the offer's component to
 * the button's own object and wiring the two together. An offer that must still take taps while it
 * is unavailable gets a hidden child, whose activation swaps the button's sprite instead of
 * disabling the button.
 */
#include "content/widgets/offer_buttons.h"

namespace Tarvo {
namespace {

/// While its object is active, the button has the face of a disabled one but still takes taps.
class GrayFace final : public Component {
public:
    Ref<Button> button;

private:
    // Remembers the sprite of this moment, so a sprite set on the button while it is gray is lost
    // when the gray ends.
    void OnEnabled() override {
        ownSprite_ = button->normalSprite();
        button->SetNormalSprite(button->disabled.sprite);
    }
    void OnDisabled() override {
        // The button may already be gone when this runs during teardown, so the reference is
        // tested first.
        if (button) button->SetNormalSprite(ownSprite_);
    }

    std::string ownSprite_;
};

// Works for each kind of offer that has these two fields; whatever is special to one kind is set
// by the caller.
template <class Offer>
Offer& AddOffer(Button& button, const OfferOptions& options) {
    auto& offer = button.object().Add<Offer>();
    offer.btnBuy = button;
    offer.completeFeedbackPanelType = options.feedback;
    return offer;
}

/// While the offer cannot be taken, the button looks disabled but still takes taps.
void GrayWhenUnavailable(Button& button, WidgetProductBuy& offer) {
    SceneObject& unavailable = button.object().AddChild("Unavailable");
    // Must come before GrayFace is added: OnEnabled reads the button, which is assigned only after
    // Add has returned.
    unavailable.SetActive(false);
    unavailable.Add<GrayFace>().button = button;
    offer.widDisabledChildren = {unavailable};
}

}  // namespace

WidgetProductBuyAd& VideoOffer(const Builder& parent, std::string name, std::string_view text,
                               Vec2 at, const OfferOptions& options) {
    Button& button = parent.Button(std::move(name), text, Tone::Video, at,
                                   {.size = options.size, .icon = "icon_video"});
    auto& offer = AddOffer<WidgetProductBuyAd>(button, options);
    // The two ways exclude each other: a gray face that leaves the button working, or the offer's
    // own disabled state.
    if (options.tapsOffline) {
        GrayWhenUnavailable(button, offer);
    } else {
        offer.useDisableState = true;
    }
    return offer;
}

WidgetProductBuyMoney& CoinOffer(const Builder& parent, std::string name, std::string_view text,
                                 Vec2 at, const OfferOptions& options) {
    const auto [button, price] = parent.PriceButton(std::move(name), text, at, options.size);
    auto& offer = AddOffer<WidgetProductBuyMoney>(button, options);
    offer.lblPrice = price;
    offer.notEnoughPanelType = options.notEnough;
    offer.usePurchasedSound = true;
    offer.sndPurchased = {"SFX", "SFX_purchase"};
    // Unlike a video offer this has no option, since the tap is needed to open the notEnough
    // panel.
    GrayWhenUnavailable(button, offer);
    return offer;
}

}  // namespace Tarvo

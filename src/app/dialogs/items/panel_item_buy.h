#pragma once

#include "storage/game/economy_types.h"
#include "ui/navigation/panel_base.h"

namespace Tarvo {

class LabelWidget;
class SpriteWidget;
class WidgetProductBuy;

/// Sells an item, singly for a video and in packs for coins. It closes with the first purchase,
/// which the offers' feedback panel grants.
class PanelItemBuy final : public PanelBase {
public:
    /// May be absent, as may the three that present one item each.
    Ref<Button> btnClose;
    Ref<SceneObject> widBomb;
    Ref<SceneObject> widLevelUp;
    Ref<SceneObject> widShuffle;
    std::vector<Ref<SpriteWidget>> sprReward;
    Ref<LabelWidget> lblAmountAd;
    Ref<LabelWidget> lblAmountCoin1;
    Ref<LabelWidget> lblAmountCoin2;
    Ref<LabelWidget> lblAmountCoin3;
    Ref<WidgetProductBuy> btnAd;
    /// Cheapest first. A pack that the item does not have is hidden with the offer's parent.
    Ref<WidgetProductBuy> btnCoin1;
    Ref<WidgetProductBuy> btnCoin2;
    Ref<WidgetProductBuy> btnCoin3;

    void Init(const ProductInfo& product) { Init(product.type); }
    void Init(ProductItemType type);

private:
    void OnStart() override;

    void InitPacks(ProductItemType type);
    void InitOffer(WidgetProductBuy& offer, LabelWidget& amount, const ProductInfo& product);
    void OnCompleteBuy(bool success);
    void OnClick_Close();
};

}  // namespace Tarvo

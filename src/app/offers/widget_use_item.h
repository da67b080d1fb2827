#pragma once

#include "board/screen/item_button.h"

namespace Tarvo {

class Button;
class ProgressBar;

/// The `DataKey` under which the stock of an item is published; empty for what is no item.
std::string ItemDataKey(ProductItemType type);

/// Reports a button such as "use_bomb" or "cancel_levelup"; nothing for what is no item.
void ReportItemButton(const std::string& verb, ProductItemType type);

/// The game screen's button for one item. It follows the item's stock.
class VWidgetUseItem : public ItemButton {
public:
    ProductItemType type = ProductItemType::bomb;
    Ref<Button> btnUse;
    /// Tells that a timed item is ready.
    Ref<SceneObject> widBadge;

    ProductItemType itemType() const { return type; }
    bool isEnabled() const;
    void SetIsEnabled(bool isEnabled);

    /// Dispatched at every tap, whether or not the item is owned.
    RelayLink<ProductItemType>& onClick() { return onClick_.link(); }

protected:
    void OnBeforeFirstFrame() override;
    /// Runs at the start and after each change of the stock.
    virtual void Refresh() = 0;

    bool IsOwned() const;
    ProductInfo OneItem() const { return {.type = type, .amount = 1, .price = {}}; }
    void Use();

    Relay<ProductItemType> onClick_;
};

/// An item that is offered for sale while none is owned, and used as soon as it has been bought.
class WidgetUseItemN final : public VWidgetUseItem {
public:
    /// Takes the place of `btnUse` while the stock is empty.
    Ref<Button> btnBuy;

private:
    void OnBeforeFirstFrame() override;
    void Refresh() override;

    void OnClick_Buy();
    void OnClose_PanelItemBuy();
};

/// An item that comes back for free once none has been owned for a while.
class WidgetUseItemT final : public VWidgetUseItem {
public:
    Ref<ProgressBar> barTimer;
    /// Seconds of scaled time.
    float duration = 180;

private:
    void OnFrame() override;
    void Refresh() override;

    float elapsed_ = 0;
};

}  // namespace Tarvo

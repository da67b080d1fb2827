#pragma once

#include "storage/game/economy_types.h"
#include "ui/navigation/panel_base.h"

namespace Tarvo {

/// Asks before coins are spent. Its result is a bool: the player confirmed.
class VPanelConfirmBuy : public PanelBase {
public:
    Ref<Button> btnClose;
    Ref<Button> btnYes;

    virtual void Init(const ProductInfo& product) { product_ = product; }

protected:
    void OnStart() override;
    void OnBeforeClosing() override { onClose.SetParameter(0, confirmed_); }

    ProductInfo product_;

private:
    bool confirmed_ = false;
};

}  // namespace Tarvo

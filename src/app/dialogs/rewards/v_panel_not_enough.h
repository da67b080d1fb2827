#pragma once

#include "storage/game/economy_types.h"
#include "ui/navigation/panel_base.h"

namespace Tarvo {

/// Tells that a price cannot be paid.
class VPanelNotEnough : public PanelBase {
public:
    Ref<Button> btnClose;

    virtual void Init(const ProductInfo& product) { product_ = product; }

protected:
    void OnStart() override;

    ProductInfo product_;
};

/// The notice for too few coins.
class PanelNeedCoin final : public VPanelNotEnough {};

}  // namespace Tarvo

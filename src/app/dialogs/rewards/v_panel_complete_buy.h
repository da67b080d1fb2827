#pragma once

#include <optional>

#include "storage/game/economy_types.h"
#include "ui/navigation/panel_base.h"

namespace Tarvo {

class WidgetCoinBurst;

/// Base of the dialogs that show something just gained. It moves the reward queue into the stock
/// when its coins fly, and again when it closes.
class VPanelCompleteBuy : public PanelBase {
public:
    /// Each may be absent, but a dialog that plays a burst needs the widget.
    Ref<Button> btnClose;
    Ref<WidgetCoinBurst> widCoinBurst;

    virtual void Init(const ProductInfo& product);

    void GoBack() override { OnClick_Close(); }

protected:
    void OnStart() override;
    void OnBeforeClosing() override;
    /// Closes, unless a burst is pending.
    virtual void OnClick_Close();

    void SetCoinTotal(int total);
    void ResetCoinButst(int before, int amount);
    void PlayCoinButst(const Action& onFinished = {});

    /// Shows the player's coins and, for a reward of coins, prepares their burst.
    void ExpectReward(const ChestProduct& reward);
    /// Shows `buttons` once the pending burst has played; at once when there is none.
    void ShowAfterCoinBurst(Ref<SceneObject> buttons);

    std::optional<ProductInfo> product_;
    /// A burst is pending or playing.
    bool coinBurstEnabled_ = false;
};

}  // namespace Tarvo

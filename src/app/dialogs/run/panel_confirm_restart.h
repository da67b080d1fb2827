#pragma once

#include "ui/navigation/panel_base.h"

namespace Tarvo {

class SpriteWidget;

/// Asks before a run is thrown away. Its result is whether to restart.
class PanelConfirmRestart final : public PanelBase {
public:
    Ref<Button> btnClose;
    Ref<Button> btnYes;
    Ref<SpriteWidget> sprGuest;

private:
    void OnAwake() override;
    void OnStart() override;
    void OnBeforeClosing() override { onClose.SetParameter(0, canRestart_); }

    bool canRestart_ = false;
};

}  // namespace Tarvo

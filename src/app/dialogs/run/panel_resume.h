#pragma once

#include "ui/navigation/panel_base.h"

namespace Tarvo {

/// Holds a run that was restored or left in the background until the player is ready.
class PanelResume final : public PanelBase {
public:
    /// Without it, a tap anywhere continues.
    Ref<Button> btnClose;

    /// Continues like a tap.
    void GoBack() override;

private:
    void OnStart() override;
    void OnClick_Screen();
};

}  // namespace Tarvo

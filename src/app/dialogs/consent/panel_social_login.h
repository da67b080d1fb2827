#pragma once

#include "ui/navigation/panel_base.h"

namespace Tarvo {

/// Shown while a sign-in to the game service runs. Only its opener takes it away.
class PanelSocialLogin : public PanelBase {
public:
    void GoBack() override {}
};

}  // namespace Tarvo

#pragma once

#include "app/dialogs/options/settings_panel_base.h"

namespace Tarvo {

/// The player's settings, opened from the title and from the pause panel.
class PanelOption : public SettingsPanelBase {};

}  // namespace Tarvo

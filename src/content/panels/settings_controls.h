#pragma once

#include "content/theme/builder.h"

namespace Tarvo {

class SettingsPanelBase;

/// The switches for sound, music and vibration, side by side on 540 x 190 round `at`.
void BuildSwitches(SettingsPanelBase& panel, const Builder& dialog, Vec2 at);

}  // namespace Tarvo

#pragma once

#include "engine/host/device.h"

/// Haptic feedback, under the player's vibration switch.
namespace Tarvo::VibrationControl {

struct Switch {
    bool enabled = true;
};

/// The current game's.
Switch& switches();

/// Does nothing while the switch is off.
void Vibrate(VibrationStyle style = VibrationStyle::DEFAULT);

/// Ends a running vibration, whether or not the switch is on.
void Cancel();

}  // namespace Tarvo::VibrationControl

#pragma once

#include "engine/host/device.h"

/// Haptic feedback, under the player's vibration switch.
namespace Tarvo::VibrationControl {

inline bool enabled = true;

/// Does nothing while `enabled` is off.
void Vibrate(VibrationStyle style = VibrationStyle::DEFAULT);

/// Ends a running vibration, whether or not `enabled` is on.
void Cancel();

}  // namespace Tarvo::VibrationControl

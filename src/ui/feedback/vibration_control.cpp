/*
 * Passes vibration requests to the host's device while the switch is on; cancelling works whatever
 * the switch says.
 */
#include "ui/feedback/vibration_control.h"

#include "core/singletons/game_context.h"
#include "engine/host/host.h"

namespace Tarvo::VibrationControl {

Switch& switches() {
    return GameState<Switch>();
}

void Vibrate(VibrationStyle style) {
    if (switches().enabled) Host::current().device().Vibrate(style);
}

void Cancel() {
    Host::current().device().CancelVibration();
}

}  // namespace Tarvo::VibrationControl

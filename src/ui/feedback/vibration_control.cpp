#include "ui/feedback/vibration_control.h"

#include "engine/host/host.h"

namespace Tarvo::VibrationControl {

void Vibrate(VibrationStyle style) {
    if (enabled) Host::current().device().Vibrate(style);
}

void Cancel() {
    Host::current().device().CancelVibration();
}

}  // namespace Tarvo::VibrationControl

/*
 * Compares each acceleration reading with a running average and runs the shared callbacks when the
 * gap is large enough. Setup derives the smoothing factor and the squared limit that the frames
 * then use.
 */
#include "scene/physics/shake_detector.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/host/device.h"
#include "engine/host/host.h"

namespace Tarvo {

std::string ShakeDetector::ToString() const {
    const auto text = [](Vec3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); };
    return fmt::format("[ShakeDetector]\n  lowPassValue={0}\n  deltaAcceleration={1}",
                       text(lowPassValue_), text(deltaAcceleration_));
}

void ShakeDetector::OnBeforeFirstFrame() {
    // The defaults give 1/60, so each reading closes a sixtieth of the gap. A width of 0 gives 1:
    // the average then equals the reading.
    lowPassFilterFactor_ =
        lowPassKernelWidthInSeconds == 0
            ? 1
            : std::clamp(accelerometerUpdateInterval / lowPassKernelWidthInSeconds, 0.0F, 1.0F);
    detectionThreshold_ = shakeDetectionThreshold * shakeDetectionThreshold;
    // Starting from a real reading keeps the first frames from being measured against zero.
    lowPassValue_ = Host::current().device().acceleration();
}

void ShakeDetector::OnFrame() {
    if (fired_ > 0) {
        // The average stands still during this pause.
        fired_ -= Time::delta();
        return;
    }
    const Vec3 acceleration = Host::current().device().acceleration();
    lowPassValue_ = glm::mix(lowPassValue_, acceleration, lowPassFilterFactor_);
    deltaAcceleration_ = acceleration - lowPassValue_;
    if (glm::dot(deltaAcceleration_, deltaAcceleration_) < detectionThreshold_) return;
    fired_ = repeatDelay;
    onShakeDetected.Execute();
}

}  // namespace Tarvo

#pragma once

#include <string>

#include "core/singletons/singleton_mb.h"
#include "engine/widgets/widget_callback.h"

namespace Tarvo {

/// Notices a shake of the device: an acceleration that departs far from its recent average. The
/// first three settings are read in its first frame.
class ShakeDetector final : public SingletonMB2<ShakeDetector> {
public:
    /// Emptied when a detector is destroyed.
    static inline WidgetCallbackList onShakeDetected;

    float accelerometerUpdateInterval = 1.0F / 60;
    float lowPassKernelWidthInSeconds = 1;
    /// In units of gravity.
    float shakeDetectionThreshold = 2;
    /// The seconds after a shake in which nothing is read.
    float repeatDelay = 1.4F;

    std::string ToString() const;

protected:
    void OnBeforeFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override { onShakeDetected.Clear(); }

private:
    float lowPassFilterFactor_ = 0;
    /// Squared.
    float detectionThreshold_ = 0;
    Vec3 lowPassValue_{0};
    Vec3 deltaAcceleration_{0};
    /// The seconds of quiet left after a shake.
    float fired_ = 0;
};

}  // namespace Tarvo

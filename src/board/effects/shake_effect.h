#pragma once

#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"

namespace Tarvo {

/// The settings of a camera shake.
struct ShakeEffect {
    float shakeCameraDuration = 0.3f;
    Vec3 shakeCameraStrength{1};
    int shakeCameraVibrato = 42;
    float shakeCameraRandomness = 70;
    /// Despite its name it snaps the positions to whole units; a shake always fades out.
    bool shakeCameraFadeOut = false;

    void Shake(Transform& cameraRoot) const {
        cameraRoot.SetLocalPosition(Vec3(0));
        Tweens::Shake(
            cameraRoot, shakeCameraDuration,
            {shakeCameraStrength, shakeCameraVibrato, shakeCameraRandomness, shakeCameraFadeOut});
    }
};

}  // namespace Tarvo

#pragma once

#include <cmath>

#include "engine/scene/component.h"

namespace Tarvo {

/// The share of the remaining way that a spring of that strength covers in that time.
inline float SpringShare(float strength, float seconds) {
    return 1 - std::exp(-strength * seconds);
}

/// Pulls its object to a local position, whatever the time scale, and disables itself there.
class SpringPosition : public Component {
public:
    Vec3 target{0, 0, 0};
    float strength = 10;

    /// Starts the object's spring, which is added when it has none.
    static SpringPosition& Begin(SceneObject& object, Vec3 target, float strength);

    /// Puts the object at the target at once, if the spring is running.
    void Finish();

private:
    void OnFrame() override;
};

}  // namespace Tarvo

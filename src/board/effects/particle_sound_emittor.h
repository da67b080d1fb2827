#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Tarvo {

class ParticleSystem;

/// Plays one sound in each frame in which a system has gained particles, or lost some.
class ParticleSoundEmittor final : public Component {
public:
    /// The one on this object when empty.
    Ref<ParticleSystem> ps;
    /// Audio item ids; an empty one plays nothing.
    std::string birthSound;
    std::string deathSound;

private:
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

    int numberOfParticles_ = 0;
};

}  // namespace Tarvo

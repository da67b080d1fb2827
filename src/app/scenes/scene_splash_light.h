#pragma once

#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace Tarvo {

/// The first, minimal scene: it starts analytics, and in its second frame loads the splash.
class SceneSplashLight : public Component {
public:
    std::string sceneName;
    /// The atlas that the splash shows first. Its pages are read in the wait after the first
    /// picture, so that the splash's own picture does not wait for them.
    std::string atlasName;

protected:
    void OnFrame() override;

private:
    Routine ReadAtlasAfterThisFrame() const;

    int tick_ = 0;
};

}  // namespace Tarvo

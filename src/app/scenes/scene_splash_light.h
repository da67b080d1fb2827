#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Tarvo {

/// The first, minimal scene: it starts analytics, and in its second frame loads the splash.
class SceneSplashLight : public Component {
public:
    std::string sceneName;

protected:
    void OnFrame() override;

private:
    int tick_ = 0;
};

}  // namespace Tarvo

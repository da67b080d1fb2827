#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Tarvo {

/// Lets the toggle beside it switch two lists of objects.
class UIToggleActivator : public Component {
public:
    /// Shown while the toggle is on, and while it is off.
    std::vector<Ref<SceneObject>> activate;
    std::vector<Ref<SceneObject>> deactivate;

protected:
    void OnCreated() override;

private:
    void Show(bool isOn) const;
};

}  // namespace Tarvo

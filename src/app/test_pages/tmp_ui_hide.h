#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Tarvo {

/// Stands in a test scene for something that hides parts of the interface; it hides nothing.
class TmpUIhide final : public Component {
public:
    std::vector<Ref<SceneObject>> uis;

    void TmpHide() {}
    void TmpShow() {}
};

}  // namespace Tarvo

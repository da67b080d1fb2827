#pragma once

#include "engine/scene/component.h"

namespace Tarvo {

/// Base of the components that fix the size of their object's cell in a `UIGridEx`.
class UIGridItemBase : public Component {
public:
    /// Only a positive value counts.
    int fixedWidth = 0;
    int fixedHeight = 0;

protected:
    UIGridItemBase() = default;
};

}  // namespace Tarvo

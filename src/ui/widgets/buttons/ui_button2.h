#pragma once

#include "engine/widgets/button.h"

namespace Tarvo {

/// A button that shows one optional object while it is disabled and another while it is not.
class UIButton2 : public Button {
public:
    Ref<SceneObject> normalWidget;
    Ref<SceneObject> disabledWidget;

    void SetState(ButtonState newState, bool immediate) override;

protected:
    void OnDisabled() override;
};

}  // namespace Tarvo

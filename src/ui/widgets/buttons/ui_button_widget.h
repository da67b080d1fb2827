#pragma once

#include "engine/widgets/button.h"

namespace Tarvo {

/// A button that shows one object for each state; the normal one stands in for any that is missing.
class UIButtonWidget : public Button {
public:
    Ref<SceneObject> normalWidget;
    Ref<SceneObject> hoverWidget;
    Ref<SceneObject> pressedWidget;
    Ref<SceneObject> disabledWidget;

    void SetState(ButtonState newState, bool immediate) override;
};

}  // namespace Tarvo

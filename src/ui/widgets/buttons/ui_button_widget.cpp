/*
 * Passes each state to the base button, then leaves only the object chosen for that state on.
 */
#include "ui/widgets/buttons/ui_button_widget.h"

#include <array>

namespace Tarvo {

void UIButtonWidget::SetState(ButtonState newState, bool immediate) {
    Button::SetState(newState, immediate);
    // The order has to match the values of `ButtonState`, which index it.
    const std::array byState{normalWidget, hoverWidget, pressedWidget, disabledWidget};
    const Ref<SceneObject> own = byState[static_cast<std::size_t>(newState)];
    for (const Ref<SceneObject>& widget : byState) {
        if (widget) widget->SetActive(widget == (own ? own : normalWidget));
    }
}

}  // namespace Tarvo

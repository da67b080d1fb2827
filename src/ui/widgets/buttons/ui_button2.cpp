/*
 * Keeps two objects in step with the button's disabled state, and resets the colour when the
 * button is switched off in the middle of an interaction.
 */
#include "ui/widgets/buttons/ui_button2.h"

#include "engine/widgets/tweeners/color_tweeners.h"

namespace Tarvo {

void UIButton2::SetState(ButtonState newState, bool immediate) {
    // Compared before the base call, which changes the state.
    const bool isChange = newState != state();
    Button::SetState(newState, immediate);
    if (!isChange) return;
    if (normalWidget) normalWidget->SetActive(newState != ButtonState::Disabled);
    if (disabledWidget) disabledWidget->SetActive(newState == ButtonState::Disabled);
}

void UIButton2::OnDisabled() {
    if (state() == ButtonState::Normal || state() == ButtonState::Disabled) return;
    Button::OnDisabled();
    if (auto* tween = target().Get<TweenColor>()) {
        // The colour jumps to its default, so no half-finished tween stays visible.
        tween->SetValue(defaultColor());
        tween->SetEnabled(false);
    }
}

}  // namespace Tarvo

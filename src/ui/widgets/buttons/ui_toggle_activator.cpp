/*
 * Subscribes to the toggle on creation and switches both lists at each change, except while this
 * component is disabled.
 */
#include "ui/widgets/buttons/ui_toggle_activator.h"

#include "engine/widgets/toggle.h"

namespace Tarvo {

void UIToggleActivator::OnCreated() {
    const Ref<Toggle> toggle = object().Get<Toggle>();
    toggle->onChange.Add({this, [this, toggle] { Show(toggle->value()); }});
}

void UIToggleActivator::Show(bool isOn) const {
    if (!enabled()) return;
    for (const Ref<SceneObject>& shown : activate) {
        if (shown) shown->SetActive(isOn);
    }
    // Runs second, so an object in both lists ends up off while the toggle is on.
    for (const Ref<SceneObject>& hidden : deactivate) {
        if (hidden) hidden->SetActive(!isOn);
    }
}

}  // namespace Tarvo

/*
 * Turns a flag, already inverted if `reversed` is set, into the state of a button, a toggle or an
 * object.
 */
#include "ui/binding/flag_bindings.h"

#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "scene/objects/scene_object_extension.h"

namespace Tarvo {

std::string FlagBinding::Describe(const bool& value) const {
    // Gives the raw flag, then the applied one: true with `reversed` set is paired with false.
    return Format("{0} ({1})", value, value != reversed);
}

void BindUIButton::Switch(bool isOn) {
    if (controlType == ControlType::toggleEnable) return uiButton->SetIsEnabled(isOn);
    SceneObjectExtension::ToggleActive(*uiButton, isOn);
}

void BindUIToggle::Switch(bool isOn) {
    if (uiToggle->value() != isOn) uiToggle->SetValue(isOn);
}

void BindObjectToggle::Switch(bool isOn) {
    SceneObjectExtension::ToggleActive(*go, isOn);
}

}  // namespace Tarvo

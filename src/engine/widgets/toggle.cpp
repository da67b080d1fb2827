/*
 * Holds an on/off value and switches two marks to match it before any listener runs.
 */
#include "engine/widgets/toggle.h"

#include "engine/widgets/button.h"
#include "engine/widgets/touch_box.h"

namespace Tarvo {

void Toggle::SetValue(bool value) {
    if (std::exchange(value_, value) == value) return;
    ShowMarks();
    // Earlier changes stay silent, since OnBeforeFirstFrame announces whatever value has been
    // reached by then.
    if (hasStarted_) onChange.Execute();
}

void Toggle::OnCreated() {
    TouchBox::Of(object());
    ShowMarks();
}

void Toggle::OnBeforeFirstFrame() {
    hasStarted_ = true;
    onChange.Execute();
}

void Toggle::OnClick() {
    const auto* button = object().Get<Button>();
    if (!button || button->isEnabled()) SetValue(!value_);
}

void Toggle::ShowMarks() {
    if (onMark) onMark->SetActive(value_);
    if (offMark) offMark->SetActive(!value_);
}

}  // namespace Tarvo

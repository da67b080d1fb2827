/*
 * Runs the delay and the repeats of a widget's vibration in one coroutine, whose handle is kept so
 * that a new play replaces the earlier run. The base class brings most moments; the end of a tween
 * comes through a callback added in Listen.
 */
#include "ui/feedback/vibration_play_ui.h"

#include "engine/widgets/tweeners/widget_tweener.h"
#include "scene/objects/component_extension.h"
#include "ui/feedback/vibration_control.h"

namespace Tarvo {

bool VibrationPlayUI::canPlay() {
    if (!enabled()) return false;
    if (passCheckEnabled) return true;
    switch (trigger) {
        case Trigger::OnClick:
        case Trigger::OnMouseOver:
        case Trigger::OnMouseOut:
        case Trigger::OnPress:
        case Trigger::OnRelease: return !hasDisabledButton();
        case Trigger::OnUITweenEnd: return FindTweener();
        case Trigger::OnChange:
            return checkChangedValue || Sibling<Toggle>() || Sibling<TweenLabelCounter>();
        default: return true;
    }
}

void VibrationPlayUI::Play() {
    vibrating_.Stop();
    vibrating_ = StartRoutine(Vibrate());
}

void VibrationPlayUI::OnDisabled() {
    // The base may start a run here for OnDeactivated, so the stop follows it and ends whatever
    // that run still has to come.
    WidgetTrigger::OnDisabled();
    vibrating_.Stop();
}

void VibrationPlayUI::Listen() {
    WidgetTrigger::Listen();
    if (trigger == Trigger::OnUITweenEnd && FindTweener()) {
        uiTween->onFinished.Add({this, &VibrationPlayUI::OnTweenEnded});
    }
}

bool VibrationPlayUI::FindTweener() {
    if (!uiTween) uiTween = ComponentExtension::GetFirst<WidgetTweener>(object());
    return static_cast<bool>(uiTween);
}

void VibrationPlayUI::OnTweenEnded() {
    PlayOn(Trigger::OnUITweenEnd);
}

Routine VibrationPlayUI::Vibrate() {
    if (eventDelay > 0) co_await Seconds(eventDelay);
    VibrationControl::Vibrate(target);
    // The first vibration is already done: an amount of 3 adds counts 1 and 2, and -1 adds none,
    // since 1 < -1 is false.
    for (int count = 1; repeat && (repeatAmount == 0 || count < repeatAmount); ++count) {
        co_await Seconds(repeatDuration);
        VibrationControl::Vibrate(target);
    }
}

}  // namespace Tarvo

#pragma once

#include "engine/host/device.h"
#include "ui/feedback/widget_trigger.h"

namespace Tarvo {

class WidgetTweener;

enum class VibrationTrigger {
    None = 0,
    OnClick = 1,
    OnMouseOver = 2,
    OnMouseOut = 3,
    OnPress = 4,
    OnRelease = 5,
    OnChange = 11,
    OnAwake = 21,
    OnStart = 22,
    OnActivated = 23,
    OnDeactivated = 24,
    OnUITweenEnd = 31,
};

/// Vibrates when something happens to the widget on its object: at once or after a delay, once or
/// repeatedly. Deactivation cancels whatever is still to come.
class VibrationPlayUI : public WidgetTrigger<Component, VibrationTrigger> {
public:
    VibrationStyle target = VibrationStyle::DEFAULT;
    float eventDelay = 0;
    bool repeat = false;
    /// The seconds between two vibrations of a repeat.
    float repeatDuration = 0;
    /// The vibrations of a repeat: 0 for no end, and a negative number for no repeat.
    int repeatAmount = 0;
    /// The tweener that `OnUITweenEnd` waits for; when empty, the first on or below the object.
    Ref<WidgetTweener> uiTween;

    bool canPlay() override;
    void Play() override;

protected:
    void OnDisabled() override;
    void Listen() override;

private:
    bool FindTweener();
    void OnTweenEnded();
    Routine Vibrate();

    RoutineHandle vibrating_;
};

}  // namespace Tarvo

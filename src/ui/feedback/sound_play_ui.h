#pragma once

#include "ui/feedback/sound_play_base.h"
#include "ui/feedback/widget_trigger.h"

namespace Tarvo {

enum class SoundTrigger {
    None,
    OnClick,
    OnMouseOver,
    OnMouseOut,
    OnPress,
    OnRelease,
    OnChange,
    OnAwake,
    OnStart,
    OnActivated,
    OnDeactivated,
};

/// Plays its sound when something happens to the widget on its object.
class SoundPlayUI : public WidgetTrigger<SoundPlayBase, SoundTrigger> {
public:
    /// The seconds between a change and its sound. They let the switch for the sound effects take
    /// hold first, so that it is heard going on and not going off.
    float eventDelay = 0.05F;

    bool canPlay() override;
    /// The trigger's own `Play` is pure: the sound is the base's.
    void Play() override { SoundPlayBase::Play(); }  // NOLINT(bugprone-parent-virtual-call)

protected:
    void PlayForChange() override;

private:
    Routine PlayAfterDelay();
};

}  // namespace Tarvo

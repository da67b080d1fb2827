#pragma once

#include "engine/scene/component.h"
#include "ui/feedback/sound_item_info.h"

namespace Tarvo {

/// Holds a category at `volume` while it is active, and afterwards puts back the volume that it
/// found, whatever happened to the category meanwhile. A muted category is left alone.
class SoundVolumeChanger : public Component {
public:
    /// Names the category; without one the component does nothing.
    SoundItemInfo target;
    /// Whether to act only while the target is the music that is playing.
    bool checkItemId = false;
    float volume = 0.3F;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    float volumeOrigin_ = 0;
};

}  // namespace Tarvo

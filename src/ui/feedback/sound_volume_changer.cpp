/*
 * Swaps a category's volume on enabling and restores it on disabling, with `volumeOrigin_`
 * carrying the old value between the two.
 */
#include "ui/feedback/sound_volume_changer.h"

#include "engine/audio/audio_controller.h"
#include "ui/feedback/sound_util.h"

namespace Tarvo {

void SoundVolumeChanger::OnEnabled() {
    AudioController& audio = AudioController::instance();
    volumeOrigin_ = audio.CategoryVolume(target.categoryName);
    // OnDisabled tests the same stored value, so a category found at 0 is not written there
    // either.
    if (volumeOrigin_ <= 0) return;
    if (checkItemId && !(SoundUtil::IsPlayingMusic() && audio.currentMusic() == target.itemId)) {
        return;
    }
    audio.SetCategoryVolume(target.categoryName, volume);
}

void SoundVolumeChanger::OnDisabled() {
    if (volumeOrigin_ > 0) {
        AudioController::instance().SetCategoryVolume(target.categoryName, volumeOrigin_);
    }
}

}  // namespace Tarvo

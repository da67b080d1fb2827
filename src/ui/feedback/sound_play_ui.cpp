/*
 * Decides whether a widget's sound may play, and holds back the sound of a change while
 * `eventDelay` is positive.
 */
#include "ui/feedback/sound_play_ui.h"

namespace Tarvo {

bool SoundPlayUI::canPlay() {
    return enabled() && (passCheckEnabled || !hasDisabledButton());
}

void SoundPlayUI::PlayForChange() {
    if (eventDelay > 0) {
        StartRoutine(PlayAfterDelay());
    } else {
        Play();
    }
}

Routine SoundPlayUI::PlayAfterDelay() {
    co_await Seconds(eventDelay);
    Play();
}

}  // namespace Tarvo

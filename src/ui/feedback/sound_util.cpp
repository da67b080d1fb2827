/*
 * Routes sound requests to the audio controller, checking the player's switches before anything is
 * played. The overloads of Play narrow down to the one with an explicit volume, which picks the
 * effect or the music channel by `isMusic`. Stopping, pausing and resuming do not look at the
 * switches.
 */
#include "ui/feedback/sound_util.h"

#include <algorithm>

#include "core/singletons/game_context.h"
#include "engine/audio/audio_controller.h"

namespace Tarvo::SoundUtil {

Switches& switches() {
    return GameState<Switches>();
}

void PlaySFX(std::string_view name, bool ignoreDisabled) {
    if (switches().useSFX || ignoreDisabled) AudioController::instance().Play(name);
}

void PlayBGM(std::string_view name, std::string_view categoryName, bool ignoreDisabled) {
    // The `true` marks the item as music, so `useBGM` decides and a track already playing goes on.
    Play({std::string(categoryName), std::string(name), true}, ignoreDisabled);
}

void Play(const SoundItemInfo& info, bool ignoreDisabled) {
    // The volume is read once per request and handed over with it.
    Play(info, AudioController::instance().CategoryVolume(info.categoryName), ignoreDisabled);
}

void Play(const SoundItemInfo& info, float volume, bool ignoreDisabled) {
    const bool isSwitchedOn = info.isMusic ? switches().useBGM : switches().useSFX;
    // An empty id is dropped even with `ignoreDisabled`, which overrides only the switch.
    if (info.itemId.empty() || !(isSwitchedOn || ignoreDisabled)) return;

    if (!info.isMusic) {
        AudioController::instance().Play(info.itemId, volume);
    } else if (!IsPlaying(info)) {
        AudioController::instance().PlayMusic(info.itemId, volume);
    }
}

void Stop(const SoundItemInfo& info, float fadeOut) {
    if (info.isMusic) {
        // The item's id plays no part: asking to stop one track while another plays stops that
        // other one.
        StopMusic(fadeOut);
    } else {
        AudioController::instance().Stop(info.itemId, fadeOut);
    }
}

void StopMusic(float fadeOut) {
    AudioController::instance().StopMusic(fadeOut);
}

void Pause() {
    AudioController::instance().Pause();
}

void Resume() {
    AudioController::instance().Resume();
}

bool IsPlayingMusic() {
    // An empty name of the current music stands for silence.
    return !AudioController::instance().currentMusic().empty();
}

bool IsPlaying(const SoundItemInfo& info) {
    if (!info.isMusic) return IsPlaying(info.itemId);
    return IsPlayingMusic() && AudioController::instance().currentMusic() == info.itemId;
}

bool IsPlaying(std::string_view itemId) {
    return AudioController::instance().IsPlaying(itemId);
}

std::vector<std::string> GetCategoryNames() {
    std::vector<std::string> names;
    for (const AudioCategory& category : AudioController::instance().categories()) {
        names.push_back(category.name);
    }
    return names;
}

std::vector<std::string> GetCategoryItemIds(std::string_view category) {
    std::vector<std::string> ids;
    if (const AudioCategory* found = AudioController::instance().FindCategory(category)) {
        for (const AudioItem& item : found->items) ids.push_back(item.id);
    }
    return ids;
}

bool HasAudio(std::string_view category, std::string_view itemId) {
    // An unknown category yields an empty list and therefore false.
    return std::ranges::count(GetCategoryItemIds(category), itemId) > 0;
}

}  // namespace Tarvo::SoundUtil

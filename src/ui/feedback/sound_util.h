#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/feedback/sound_item_info.h"

/// The game's way to the audio controller. A request to play is dropped silently while the player's
/// switch for that kind of sound is off, unless it passes `ignoreDisabled`.
namespace Tarvo::SoundUtil {

struct Switches {
    bool useSFX = true;
    bool useBGM = true;
};

/// The current game's.
Switches& switches();

/// Plays an effect at its own volume.
void PlaySFX(std::string_view name, bool ignoreDisabled = false);
void PlayBGM(std::string_view name, std::string_view categoryName = "BGM",
             bool ignoreDisabled = false);

/// Plays the item at its category's present volume.
void Play(const SoundItemInfo& info, bool ignoreDisabled = false);
/// Music replaces other music at once, and is not restarted when it already plays.
void Play(const SoundItemInfo& info, float volume, bool ignoreDisabled = false);

/// For music, stops whichever track is playing.
void Stop(const SoundItemInfo& info, float fadeOut = 0);
void StopMusic(float fadeOut = 0);

void Pause();
void Resume();

bool IsPlayingMusic();
bool IsPlaying(const SoundItemInfo& info);
bool IsPlaying(std::string_view itemId);

std::vector<std::string> GetCategoryNames();
/// Empty for an unknown category.
std::vector<std::string> GetCategoryItemIds(std::string_view category);
bool HasAudio(std::string_view category, std::string_view itemId);

}  // namespace Tarvo::SoundUtil

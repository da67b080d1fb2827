#pragma once

#include <array>
#include <string_view>

#include "engine/audio/audio_catalog.h"
#include "engine/host/audio_device.h"

namespace Tarvo {

/// Plays sound items by id: any number of effects and one looping music track. A sound is heard at
/// its own volume times its category's, so a category at 0 is mute while its sounds run on.
///
/// What is playing is worked out from the items' lengths and the frame clock, never asked of the
/// device, so the game behaves the same with and without a sound card.
class AudioController {
public:
    /// The running engine's controller. Throws `std::logic_error` when there is none.
    static AudioController& instance();

    AudioController(AudioDevice& device, std::vector<AudioCategory> categories);
    ~AudioController();
    AudioController(const AudioController&) = delete;
    AudioController& operator=(const AudioController&) = delete;

    const std::vector<AudioCategory>& categories() const { return categories_; }
    /// Null when there is no category of that name.
    const AudioCategory* FindCategory(std::string_view name) const;
    /// 0 for an unknown category.
    float CategoryVolume(std::string_view name) const;
    /// Also changes the sounds that are playing.
    void SetCategoryVolume(std::string_view name, float volume);

    /// Reads the item's sound now, so that its first play does not wait for the file; an unknown
    /// id is logged.
    void Load(std::string_view id) const;
    /// Plays an effect; an unknown id is logged. When every channel is busy, the effect nearest to
    /// its end gives way. An item asked for twice in one frame sounds once, not twice as loud.
    void Play(std::string_view id, float volume = 1);
    /// Starts the item as the music track, in place of the one playing.
    void PlayMusic(std::string_view id, float volume = 1, float fadeIn = 0);
    /// Stops every sound of that item.
    void Stop(std::string_view id, float fadeOut = 0);
    void StopMusic(float fadeOut = 0);

    /// A sound that is paused counts as playing; one that is fading out does not.
    bool IsPlaying(std::string_view id) const;
    /// The id of the music that is playing, or an empty text.
    std::string_view currentMusic() const;

    /// Holds all sounds until `Resume`. Meanwhile new effects are dropped and new music waits.
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }

    /// Moves the sounds and their fades on by `seconds` of real time.
    void Update(float seconds);

private:
    /// What one channel of the device is playing; it is free while `item` is null.
    struct Voice {
        const AudioItem* item = nullptr;
        const AudioCategory* category = nullptr;
        float volume = 1;
        float elapsed = 0;
        float fade = 1;
        float fadePerSecond = 0;

        bool isPlaying() const { return item && fadePerSecond >= 0; }
        float secondsLeft() const { return item ? item->seconds - elapsed : 0; }
        float audibleVolume() const;
    };

    static constexpr int CHANNELS = AudioDevice::MUSIC_CHANNEL + 1;

    Voice MakeVoice(std::string_view id, float volume) const;
    void Start(int channel, const Voice& voice);
    void StopChannel(int channel, float fadeOut);
    void SetPaused(bool paused);

    AudioDevice& device_;
    std::vector<AudioCategory> categories_;
    std::array<Voice, CHANNELS> voices_;
    bool isPaused_ = false;
};

}  // namespace Tarvo

#include "platform/desktop/mixer_audio_device.h"

#include <cmath>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/log.h"

namespace Tarvo {
namespace {

/// The rate at which the sounds are baked.
constexpr int SAMPLE_RATE = 44100;
/// About 12 ms: short enough that a sound belongs to the frame that caused it.
constexpr int BUFFER_SAMPLES = 512;
constexpr int REPEAT_FOREVER = -1;

class SilentAudioDevice final : public AudioDevice {
public:
    void Load(const std::filesystem::path&) override {}
    void Play(int, const std::filesystem::path&, float) override {}
    void SetVolume(int, float) override {}
    void Stop(int) override {}
    void SetPaused(int, bool) override {}
};

/// Drives the opened mixer and closes it in the end. An effect is loaded when it is first played
/// and then kept; music is streamed from its file.
class MixerAudioDevice final : public AudioDevice {
public:
    MixerAudioDevice() { Mix_AllocateChannels(EFFECT_CHANNELS); }

    ~MixerAudioDevice() override {
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Load(const std::filesystem::path& file) override { LoadEffect(file); }

    void Play(int channel, const std::filesystem::path& file, float volume) override {
        Stop(channel);
        SetVolume(channel, volume);
        if (channel == MUSIC_CHANNEL) {
            music_.reset(Mix_LoadMUS(file.c_str()));
            if (!music_ || Mix_PlayMusic(music_.get(), REPEAT_FOREVER) != 0) ReportFailure(file);
        } else if (Mix_Chunk* effect = LoadEffect(file)) {
            Mix_PlayChannel(channel, effect, 0);
        }
    }

    void SetVolume(int channel, float volume) override {
        const auto level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
        if (channel == MUSIC_CHANNEL) {
            Mix_VolumeMusic(level);
        } else {
            Mix_Volume(channel, level);
        }
    }

    void Stop(int channel) override {
        if (channel == MUSIC_CHANNEL) {
            music_.reset();
        } else {
            Mix_HaltChannel(channel);
        }
    }

    void SetPaused(int channel, bool paused) override {
        if (channel == MUSIC_CHANNEL) {
            paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        } else {
            paused ? Mix_Pause(channel) : Mix_Resume(channel);
        }
    }

private:
    struct Free {
        void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    static void ReportFailure(const std::filesystem::path& file) {
        Log::Error("The sound {} cannot be played: {}", file.string(), Mix_GetError());
    }

    /// Null for a file that cannot be loaded, which is reported only the first time.
    Mix_Chunk* LoadEffect(const std::filesystem::path& file) {
        const auto [entry, isNew] = effects_.try_emplace(file);
        if (isNew) {
            entry->second.reset(Mix_LoadWAV(file.c_str()));
            if (!entry->second) ReportFailure(file);
        }
        return entry->second.get();
    }

    std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, Free>> effects_;
    std::unique_ptr<Mix_Music, Free> music_;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenMixerAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // Allowing no change of format leaves any resampling to SDL, after the mixing.
        if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES, nullptr, 0) == 0) {
            return std::make_unique<MixerAudioDevice>();
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Info("There is no sound device, so the game is silent");
    return std::make_unique<SilentAudioDevice>();
}

}  // namespace Tarvo

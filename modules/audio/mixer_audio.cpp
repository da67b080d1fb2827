#include <cmath>
#include <map>
#include <memory>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "engine/host/audio_device.h"

namespace Tarvo {
namespace {

/// The rate at which the sounds are baked.
constexpr int SAMPLE_RATE = 44100;
/// About 12 ms: short enough that a sound belongs to the frame that caused it.
constexpr int BUFFER_SAMPLES = 512;
constexpr int REPEAT_FOREVER = -1;

/// Drives the opened mixer and closes it in the end. An effect is loaded when it is first played
/// and then kept; music is streamed from its file.
class MixerAudioDevice final : public AudioDevice {
public:
    explicit MixerAudioDevice(void (*report)(const char* message)) : report_(report) {
        Mix_AllocateChannels(EFFECT_CHANNELS);
    }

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

    void ReportFailure(const std::filesystem::path& file) const {
        report_(fmt::format("The sound {} cannot be played: {}", file.string(), Mix_GetError())
                    .c_str());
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

    void (*report_)(const char* message);
    std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, Free>> effects_;
    std::unique_ptr<Mix_Music, Free> music_;
};

}  // namespace
}  // namespace Tarvo

/// Null when there is no sound card. The caller owns the device and closes the mixer with it.
extern "C" Tarvo::AudioDevice* TarvoOpenAudio(void (*report)(const char* message)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    // Allowing no change of format leaves any resampling to SDL, after the mixing.
    if (Mix_OpenAudioDevice(Tarvo::SAMPLE_RATE, AUDIO_S16SYS, 2, Tarvo::BUFFER_SAMPLES, nullptr,
                            0) == 0) {
        return new Tarvo::MixerAudioDevice(report);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

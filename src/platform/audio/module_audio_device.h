#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/host/audio_device.h"

namespace Tarvo {

/// Plays through the audio module, which opens the sound card. It is loaded when the first sound
/// is played: the mixer and its decoders would delay the first picture. Until then, and without a
/// module or a sound card, it is silent; volumes and pauses apply only to what plays.
class ModuleAudioDevice final : public AudioDevice {
public:
    /// The module's one export. It reports failures through `report`; the caller owns the device.
    using OpenFunction = AudioDevice*(void (*report)(const char* message));

    explicit ModuleAudioDevice(std::filesystem::path module);
    ~ModuleAudioDevice() override;

    /// Loads the module as a first play does.
    void Load(const std::filesystem::path& file) override;
    void Play(int channel, const std::filesystem::path& file, float volume) override;
    void SetVolume(int channel, float volume) override;
    void Stop(int channel) override;
    void SetPaused(int channel, bool paused) override;

private:
    AudioDevice* Open();

    std::filesystem::path module_;
    /// None until the sound card has been asked for, and null when there is none.
    std::optional<std::unique_ptr<AudioDevice>> device_;
};

}  // namespace Tarvo

#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "engine/host/audio_device.h"

namespace Tarvo {

/// Plays through the audio module, which opens the sound card. It is loaded when the first sound
/// is played: the mixer and its decoders would delay the first picture. Until then, and without a
/// module or a sound card, it is silent; volumes and pauses apply only to what plays. Each file is
/// read whole once before the mixer has it, so that a damaged one of the installation is told
/// rather than played as noise (`ReadAsset`), and one that cannot be read is not played.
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
    bool IsIntact(const std::filesystem::path& file);

    std::filesystem::path module_;
    /// None until the sound card has been asked for, and null when there is none.
    std::optional<std::unique_ptr<AudioDevice>> device_;
    std::map<std::filesystem::path, bool> intact_;
};

}  // namespace Tarvo

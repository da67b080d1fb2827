#pragma once

#include <array>
#include <string>

#include "engine/host/audio_device.h"
#include "platform/headless/noted_calls.h"

namespace Tarvo {

/// A silent audio device that notes what it is asked to play.
class RecordingAudioDevice final : public AudioDevice {
public:
    /// The sound that a channel was last given. `id` is empty once it has been stopped.
    struct Channel {
        std::string id;
        float volume = 0;
        bool isPaused = false;
    };

    /// The ids of the sounds read ahead, and of those started.
    NotedCalls<std::string> loaded;
    NotedCalls<std::string> played;
    std::array<Channel, MUSIC_CHANNEL + 1> channels;

    const Channel& music() const { return channels[MUSIC_CHANNEL]; }

    void Load(const std::filesystem::path& file) override { Note(loaded, file.stem().string()); }
    void Play(int channel, const std::filesystem::path& file, float volume) override {
        channels.at(channel) = {Note(played, file.stem().string()), volume};
    }
    void SetVolume(int channel, float volume) override { channels.at(channel).volume = volume; }
    void Stop(int channel) override { channels.at(channel) = {}; }
    void SetPaused(int channel, bool paused) override { channels.at(channel).isPaused = paused; }
};

}  // namespace Tarvo

#pragma once

#include <filesystem>

namespace Tarvo {

/// The loudspeaker: a fixed number of channels, each of which plays one sound file at a time.
class AudioDevice {
public:
    static constexpr int EFFECT_CHANNELS = 24;
    /// The channel after the effects'. It streams its file and repeats it until it is stopped.
    static constexpr int MUSIC_CHANNEL = EFFECT_CHANNELS;

    virtual ~AudioDevice() = default;

    /// Reads an effect's file now rather than when it is first played.
    virtual void Load(const std::filesystem::path& file) = 0;
    /// Replaces whatever the channel plays. Volumes run from 0 to 1.
    virtual void Play(int channel, const std::filesystem::path& file, float volume) = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    virtual void Stop(int channel) = 0;
    /// Holds the channel's sound where it is, or lets it go on.
    virtual void SetPaused(int channel, bool paused) = 0;
};

}  // namespace Tarvo

#pragma once

#include "engine/host/host.h"
#include "platform/headless/recording_audio_device.h"

namespace Tarvo {

/// A host without a window, whose clock moves only when it is told to.
class HeadlessHost : public Host {
public:
    explicit HeadlessHost(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

    void AdvanceCalendar(double seconds) {
        now_ += duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
    }

    std::chrono::system_clock::time_point CalendarNow() const override { return now_; }
    std::uint64_t seed() const override { return 1; }
    const std::filesystem::path& dataFolder() const override { return dataFolder_; }
    const std::filesystem::path& assetFolder() const override { return assetFolder_; }
    RecordingAudioDevice& audio() override { return audio_; }

private:
    RecordingAudioDevice audio_;
    std::chrono::system_clock::time_point now_{std::chrono::seconds(1'750'000'000)};
    std::filesystem::path dataFolder_;
    std::filesystem::path assetFolder_ =
        std::filesystem::canonical("/proc/self/exe").parent_path() / "../share/tarvo-kitchen";
};

}  // namespace Tarvo

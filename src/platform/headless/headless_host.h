/*
 * Joins the headless display, audio, device, input and game service into one SystemHost. Each
 * accessor returns the concrete type, so that the owner can script and inspect what the game sees
 * only through the base interface.
 */
#pragma once

#include "platform/display/headless_display.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/recording_audio_device.h"
#include "platform/headless/scripted_game_service.h"
#include "platform/headless/scripted_input.h"
#include "platform/system/system_host.h"

namespace Tarvo {

/// A host without a window, whose clock moves only when it is told to. Its store is the real one.
class HeadlessHost : public SystemHost {
public:
    explicit HeadlessHost(const std::filesystem::path& folder, std::uint64_t randomSeed = 1)
        : SystemHost(folder, randomSeed) {}

    void SetCalendar(std::chrono::system_clock::time_point now) { now_ = now; }
    void AdvanceCalendar(double seconds) {
        // The cast cuts off what is finer than a nanosecond: 0.5 adds 500,000,000 of them. A
        // negative value turns the calendar back.
        now_ += duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
    }

    std::chrono::system_clock::time_point CalendarNow() const override { return now_; }
    HeadlessDisplay& display() override { return display_; }
    RecordingAudioDevice& audio() override { return audio_; }
    HeadlessDevice& device() override { return device_; }
    ScriptedInput& input() override { return input_; }
    ScriptedGameService& gameService() override { return gameService_; }

private:
    HeadlessDisplay display_;
    RecordingAudioDevice audio_;
    std::chrono::system_clock::time_point now_{std::chrono::seconds(1'750'000'000)};
    HeadlessDevice device_;
    ScriptedInput input_;
    // The base class is constructed before the members, so `preferences()` can be called here.
    ScriptedGameService gameService_{preferences()};
};

}  // namespace Tarvo

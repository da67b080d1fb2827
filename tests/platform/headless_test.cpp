/*
 * Runs both recording devices past their limit of noted calls and checks that the oldest calls are
 * the ones dropped.
 */
#include "platform/headless/headless_device.h"
#include "platform/headless/recording_audio_device.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

TEST(HeadlessTest, TheDevicesNoteOnlyTheLatestCallsOfALongRun) {
    RecordingAudioDevice audio;
    HeadlessDevice device;
    for (std::size_t call = 0; call <= NOTED_CALLS; ++call) {
        audio.Play(0, call == 0 ? "first.wav" : "tick.wav", 1);
        device.Vibrate(call == 0 ? VibrationStyle::SUCCESS : VibrationStyle::LIGHT);
    }
    // The loop makes NOTED_CALLS + 1 calls, so its last round pushes out first.wav and SUCCESS;
    // this play pushes out one tick more.
    audio.Play(AudioDevice::MUSIC_CHANNEL, "sounds/tune.wav", 1);

    EXPECT_EQ(audio.played.size(), NOTED_CALLS);
    EXPECT_EQ(audio.played.front(), "tick");
    EXPECT_EQ(audio.played.back(), "tune");
    EXPECT_EQ(audio.music().id, "tune");
    EXPECT_EQ(device.vibrations.size(), NOTED_CALLS);
    EXPECT_EQ(std::ranges::count(device.vibrations, VibrationStyle::SUCCESS), 0);
}

}  // namespace
}  // namespace Tarvo

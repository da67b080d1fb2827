/*
 * Drives the audio controller against a device that records what it is told, so volumes, pauses
 * and starts can be compared without sound. Time passes only through Update, whose argument is in
 * seconds, and the short "tick", the long "gong" and the looping "tune" are told apart by their
 * lengths. A second group reads the game's own sound files and measures their samples.
 */
#include <algorithm>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/audio/audio_controller.h"
#include "platform/headless/recording_audio_device.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;

class AudioControllerTest : public testing::Test {
protected:
    // The device must be declared before the controller, which is built with it.
    LogRecorder log;
    RecordingAudioDevice device;
    AudioController audio{device,
                          {{"SFX", {{"tick", "tick.wav", 0.2F}, {"gong", "gong.wav", 60}}},
                           {"BGM", {{"tune", "tune.wav", 30}}}}};
};

TEST_F(AudioControllerTest, EffectsEndAndMusicLoops) {
    audio.Play("tick");
    audio.PlayMusic("tune");
    audio.Update(0.1F);
    EXPECT_TRUE(audio.IsPlaying("tick"));
    // Far beyond the 30 s of the tune, which goes on because music loops.
    audio.Update(100);
    EXPECT_FALSE(audio.IsPlaying("tick"));
    EXPECT_EQ(audio.currentMusic(), "tune");
}

TEST_F(AudioControllerTest, CategoryVolumeScalesOnlyItsOwnSounds) {
    audio.Play("tick");
    audio.PlayMusic("tune", 0.5F);
    audio.SetCategoryVolume("BGM", 0);
    EXPECT_EQ(device.music().volume, 0);
    EXPECT_EQ(device.channels[0].volume, 1);
    audio.SetCategoryVolume("BGM", 0.5F);
    // The sound's own volume times that of its category, 0.5 * 0.5.
    EXPECT_EQ(device.music().volume, 0.25F);
    // Each was started once: a volume of 0 silences music without ending it.
    EXPECT_THAT(device.played, ElementsAre("tick", "tune"));
}

TEST_F(AudioControllerTest, MusicFadesInAndOutFromWhereItIs) {
    audio.PlayMusic("tune", 1, 2);
    EXPECT_EQ(device.music().volume, 0);
    audio.Update(1);
    EXPECT_EQ(device.music().volume, 0.5F);
    audio.StopMusic(1);
    // The name is cleared as soon as the stop is asked for, while the device is still fading.
    EXPECT_EQ(audio.currentMusic(), "");
    audio.Update(0.25F);
    // The fade time applies to full volume: at 1 per second, 0.5 falls to 0.25 after a quarter of
    // a second and is gone after half.
    EXPECT_EQ(device.music().volume, 0.25F);
    audio.Update(0.25F);
    EXPECT_EQ(device.music().id, "");
}

TEST_F(AudioControllerTest, PauseHoldsSoundsDropsEffectsAndDefersMusic) {
    audio.Play("tick");
    audio.Pause();
    audio.Play("gong");
    audio.PlayMusic("tune");
    audio.Update(5);
    // The pause holds the sound's clock too, else 5 s would have ended this effect of 0.2 s.
    EXPECT_TRUE(audio.IsPlaying("tick"));
    EXPECT_TRUE(device.channels[0].isPaused && device.music().isPaused);
    audio.Resume();
    EXPECT_FALSE(device.channels[0].isPaused || device.music().isPaused);
    // The gong asked for during the pause is lost, not delayed.
    EXPECT_THAT(device.played, ElementsAre("tick", "tune"));
}

TEST_F(AudioControllerTest, AFloodOfEffectsCutsOffNeitherLongSoundsNorMusic) {
    audio.PlayMusic("tune");
    audio.Play("gong");
    for (int frame = 0; frame < 50; ++frame) {
        audio.Play("tick");
        audio.Play("tick");
        audio.Update(0.001F);
    }
    // Of two ticks in the same frame one is started. The 50 frames last 0.05 s, so no tick ends by
    // itself meanwhile.
    EXPECT_EQ(std::ranges::count(device.played, "tick"), 50);
    audio.Stop("tick");
    EXPECT_FALSE(audio.IsPlaying("tick"));
    EXPECT_TRUE(audio.IsPlaying("gong") && audio.IsPlaying("tune"));
}

TEST_F(AudioControllerTest, UnknownNamesAreLoggedAndChangeNothing) {
    audio.PlayMusic("tune");
    audio.Play("nothing");
    audio.PlayMusic("nothing");
    audio.SetCategoryVolume("nothing", 0);
    EXPECT_EQ(log.TakeErrors().size(), 3);
    EXPECT_EQ(audio.currentMusic(), "tune");
}

using BakedSoundsTest = EngineTest;

// Expects 16-bit samples in the machine's byte order after a WAV header of exactly 44 bytes.
std::vector<int16_t> ReadSamples(const std::filesystem::path& file) {
    constexpr int HEADER_BYTES = 44;
    std::vector<int16_t> samples((file_size(file) - HEADER_BYTES) / sizeof(int16_t));
    std::ifstream(file, std::ios::binary)
        .seekg(HEADER_BYTES)
        .read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * sizeof(int16_t));
    return samples;
}

TEST_F(BakedSoundsTest, AreAudibleUnclippedAndFreeOfClicksAtTheirEnds) {
    const auto& categories = AudioController::instance().categories();
    ASSERT_EQ(categories.size(), 2u);
    for (const AudioCategory& category : categories) {
        for (const AudioItem& item : category.items) {
            SCOPED_TRACE(item.id);
            const auto samples = ReadSamples(item.file);
            // The quotient is in seconds only for one channel at 44100 samples per second.
            EXPECT_NEAR(static_cast<double>(samples.size()) / 44100, item.seconds, 0.001);
            const auto [lowest, highest] = std::ranges::minmax(samples);
            EXPECT_GT(highest, 2000);
            // The minus turns the sample into an int, so even -32768 has a positive counterpart.
            EXPECT_LT(std::max<int>(highest, -lowest), 30000);
            // A jump between the last and the first sample would be heard as a click when music
            // loops.
            EXPECT_NEAR(samples.front(), samples.back(), 100);
            EXPECT_GE(item.seconds, category.name == "BGM" ? 30 : 0.05);
        }
    }
}

}  // namespace
}  // namespace Tarvo

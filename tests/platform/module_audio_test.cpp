/*
 * Plays sounds through the audio module and checks what SDL wrote to a file or what was logged.
 * The fixture picks the disk driver before a test makes its device; the last two tests take away
 * the driver or the module and expect silence without errors.
 */
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/base/files.h"
#include "platform/audio/module_audio_device.h"
#include "platform/system/environment.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

using namespace std::chrono_literals;

/// Runs the real audio module on SDL's disk driver, which writes what would be heard into a file.
class ModuleAudioTest : public EngineTest {
protected:
    ModuleAudioTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    }

    bool SomethingIsHeard() const {
        // Sound reaches the file some time after Play, so this polls for about 10 seconds, 1000
        // times 10 ms. A file that is not there yet reads as empty.
        for (int attempt = 0; attempt < 1000; ++attempt) {
            const std::string samples = ReadFile(output).value_or("");
            if (std::ranges::any_of(samples, [](char byte) { return byte != 0; })) return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    const std::filesystem::path output = dataFolder.path() / "heard.raw";
    const std::filesystem::path sounds = host.assetFolder() / "sounds";
    const std::filesystem::path module = Environment::ModuleFolder() / "audio.so";
};

TEST_F(ModuleAudioTest, PlaysBakedEffectsAndMusic) {
    for (const auto& [channel, file] :
         {std::pair{3, "SFX_button.wav"}, {AudioDevice::MUSIC_CHANNEL, "BGM_title.wav"}}) {
        ModuleAudioDevice device(module);
        // Play has to lift this earlier pause, or nothing would be heard.
        device.SetPaused(channel, true);
        device.Play(channel, sounds / file, 1);
        EXPECT_TRUE(SomethingIsHeard()) << file;
    }
}

TEST_F(ModuleAudioTest, ReportsAMissingEffectOnce) {
    ModuleAudioDevice device(module);
    device.Play(0, sounds / "missing.wav", 1);
    // Another channel but the same file, so no second error is due.
    device.Play(1, sounds / "missing.wav", 1);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("missing.wav")));
}

TEST_F(ModuleAudioTest, IsSilentWithoutASoundCard) {
    // Replaces the fixture's driver before the device is made.
    setenv("SDL_AUDIODRIVER", "none", 1);
    ModuleAudioDevice device(module);
    device.Play(AudioDevice::MUSIC_CHANNEL, sounds / "BGM_title.wav", 1);
    device.SetPaused(AudioDevice::MUSIC_CHANNEL, false);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST_F(ModuleAudioTest, IsSilentWithoutTheModule) {
    // No module lies at this path; two plays give one warning.
    ModuleAudioDevice device(dataFolder.path() / "audio.so");
    device.Play(3, sounds / "SFX_button.wav", 1);
    device.Play(3, sounds / "SFX_button.wav", 1);
    EXPECT_THAT(log.TakeWarnings(), testing::ElementsAre(testing::HasSubstr("silent")));
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Tarvo

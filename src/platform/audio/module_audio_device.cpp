/*
 * Forwards sound calls to a device that is opened on demand. Load and Play go through Open and
 * IsIntact, while the other calls reach only a device that is already there and never cause the
 * module to load.
 */
#include "platform/audio/module_audio_device.h"

#include <string>

#include "engine/base/log.h"
#include "engine/base/shipped_files.h"
#include "platform/system/module.h"

namespace Tarvo {

ModuleAudioDevice::ModuleAudioDevice(std::filesystem::path module) : module_(std::move(module)) {}

// The module stays loaded, so that the device's code outlives it.
ModuleAudioDevice::~ModuleAudioDevice() = default;

AudioDevice* ModuleAudioDevice::Open() {
    // A failed attempt counts as well: it leaves a null device, so the search and its log message
    // are not repeated with each sound.
    if (device_) return device_->get();
    std::string whyNot;
    auto* open = FindModuleFunction<OpenFunction>(module_, "TarvoOpenAudio", whyNot);
    if (!open) {
        Log::Warning("The game is silent, as sounds cannot be played: {}", whyNot);
        // Stores a null pointer, which is not the same as leaving the optional empty.
        return device_.emplace().get();
    }
    AudioDevice* device =
        device_.emplace(open([](const char* message) { Log::Error("{}", message); })).get();
    if (!device) Log::Info("There is no sound device, so the game is silent");
    return device;
}

bool ModuleAudioDevice::IsIntact(const std::filesystem::path& file) {
    // The file is read only when its entry is new. A failure is remembered too, so a file mended
    // later stays refused by this object.
    const auto [entry, isNew] = intact_.try_emplace(file);
    if (isNew) entry->second = ReadAsset(file).has_value();
    return entry->second;
}

void ModuleAudioDevice::Load(const std::filesystem::path& file) {
    AudioDevice* device = Open();
    // The device is tested first, so that no file is read when nothing could play it.
    if (device && IsIntact(file)) device->Load(file);
}

void ModuleAudioDevice::Play(int channel, const std::filesystem::path& file, float volume) {
    AudioDevice* device = Open();
    if (device && IsIntact(file)) device->Play(channel, file, volume);
}

void ModuleAudioDevice::SetVolume(int channel, float volume) {
    if (device_ && *device_) (*device_)->SetVolume(channel, volume);
}

void ModuleAudioDevice::Stop(int channel) {
    if (device_ && *device_) (*device_)->Stop(channel);
}

void ModuleAudioDevice::SetPaused(int channel, bool paused) {
    if (device_ && *device_) (*device_)->SetPaused(channel, paused);
}

}  // namespace Tarvo

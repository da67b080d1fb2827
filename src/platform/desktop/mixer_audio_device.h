#pragma once

#include <memory>

#include "engine/host/audio_device.h"

namespace Tarvo {

/// Opens the sound card through SDL2_mixer. Without one, the device returned is silent.
std::unique_ptr<AudioDevice> OpenMixerAudioDevice();

}  // namespace Tarvo

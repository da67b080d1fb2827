#pragma once

#include "engine/audio/audio_controller.h"
#include "engine/scene/component.h"

namespace Tarvo {

/// Gives an object one sound item to play.
class AudioSource : public Component {
public:
    /// The item's id.
    std::string clip;
    bool playOnActivate = true;

    void LoadAudioData() const { AudioController::instance().Load(clip); }
    void Play() const { AudioController::instance().Play(clip); }
    void Stop() const { AudioController::instance().Stop(clip); }
    bool isPlaying() const { return AudioController::instance().IsPlaying(clip); }

protected:
    void OnEnabled() override {
        if (playOnActivate) Play();
    }
};

}  // namespace Tarvo

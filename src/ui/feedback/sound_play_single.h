#pragma once

#include "ui/feedback/sound_play_base.h"

namespace Tarvo {

/// Plays its sound at one moment of its object's life. A panel's music is one of these.
class SoundPlaySingle : public SoundPlayBase {
public:
    enum class Trigger { None, OnAwake, OnStart, OnActivated, OnDeactivated };

    Trigger trigger = Trigger::OnAwake;

protected:
    void OnCreated() override {
        if (trigger == Trigger::OnAwake && canPlay()) Play();
    }
    void OnBeforeFirstFrame() override {
        if (trigger == Trigger::OnStart && canPlay()) Play();
    }
    void OnEnabled() override {
        if (trigger == Trigger::OnActivated) Play();
    }
    void OnDisabled() override {
        if (trigger == Trigger::OnDeactivated) Play();
    }
};

}  // namespace Tarvo

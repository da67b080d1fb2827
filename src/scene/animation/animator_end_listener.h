#pragma once

#include <string>

#include "engine/animation/animator.h"

namespace Tarvo {

/// Plays a state of an animator's first layer through once, then holds its last pose, runs a
/// callback and stops. That stop also undoes a play that the callback starts. A looping state never
/// ends.
class AnimatorEndListener final : public Component, public IAnimationEvents {
public:
    Ref<Animator> anim;

    bool isPlaying() const { return isPlaying_; }

    /// Without a name, the state that is named after the current state's clip.
    void Play(Action onEnd = {});
    void Play(const std::string& name, Action onEnd = {});
    void SetSpeed(float speed) { anim->speed = speed; }
    /// Drops the callback and disables the animator.
    void Stop();

    /// Runs the callback early, for a clip's event named "OnEnd".
    void OnEnd();
    void OnAnimationEvent(const std::string& eventName, const AnimationClip& clip) override;

protected:
    void OnFrame() override;

private:
    Action onEnd_;
    std::string stateName_;
    bool isPlaying_ = false;
};

}  // namespace Tarvo

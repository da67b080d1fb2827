#pragma once

#include "engine/animation/animation.h"

namespace Tarvo {

/// Replays a clip with random pauses. A ping-pong clip plays forward and straight back before each
/// pause; one whose wrap mode is `Default` is not replayed. It hears the clip's end through an
/// "OnEnd" event that it places on the clip, so it sits on the object that plays it.
class AnimationRandomPlay final : public Component, public IAnimationEvents {
public:
    Ref<Animation> anim;
    /// The clip whose end is watched; the default clip of `anim`, which is what plays, when null.
    ClipPtr clip;
    bool autoStart = true;
    float startDelayRangeMin = 0;
    float startDelayRangeMax = 0;
    float delayRangeMin = 2;
    float delayRangeMax = 5;

    /// Plays after the random start delay.
    void Play();

    void AddEndEvent();
    void RemoveEndEvent();
    void KillDelayCall();
    void OnEnd();
    void OnAnimationEvent(const std::string& eventName, const AnimationClip& played) override;

protected:
    void OnCreated() override;
    void OnEnabled() override { Begin(); }
    void OnBeforeFirstFrame() override { Begin(); }
    void OnDisabled() override;

private:
    ClipState* state() const;
    void Begin();
    /// Removes the clip's events and places the end event at `time`.
    void PlaceEndEvent(float time) const;
    void PlayNow();
    void PlayAfterPause(float least, float greatest);

    WrapMode wrapMode_ = WrapMode::Default;
    int direction_ = 1;
    RoutineHandle delayCall_;
};

}  // namespace Tarvo

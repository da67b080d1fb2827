#pragma once

#include "engine/animation/animation.h"

namespace Tarvo {

/// Replays a clip with random pauses. A ping-pong clip plays forward and straight back before each
/// pause; one whose wrap mode is `Default` is not replayed.
class AnimationRandomPlay final : public Component {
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

protected:
    void OnCreated() override;
    void OnEnabled() override { Begin(); }
    void OnBeforeFirstFrame() override { Begin(); }
    void OnDisabled() override;

private:
    ClipState* state() const;
    void Begin();
    void PlayNow();
    void PlayAfterPause(float least, float greatest);

    WrapMode wrapMode_ = WrapMode::Default;
    int direction_ = 1;
    RoutineHandle delayCall_;
};

}  // namespace Tarvo

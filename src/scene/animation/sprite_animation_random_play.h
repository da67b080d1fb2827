#pragma once

#include "scene/animation/sprite_animation.h"

namespace Tarvo {

/// Replays a `SpriteAnimation` a random pause after each pass.
class SpriteAnimationRandomPlay final : public Component {
public:
    Ref<SpriteAnimation> anim;
    float startDelay = 0;
    float delayRangeMin = 2;
    float delayRangeMax = 5;
    /// Hides the animation's object between plays.
    bool disableOnEnd = false;

    Ref<SpriteAnimation> spriteAnimation() const { return anim; }
    Ref<SpriteRenderer> target() const { return anim->sprTarget; }

    void Play();
    void OnEnd();
    void KillDelayCall();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void PlayAfter(float pause);

    RoutineHandle delayCall_;
};

}  // namespace Tarvo

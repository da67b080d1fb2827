/*
 * Keeps a cycle going: `Play` starts the animation, the end of its pass calls `OnEnd`, and that
 * schedules the next `Play` after a random pause. At most one delayed call is pending, since a new
 * one stops the one before.
 */
#include "scene/animation/sprite_animation_random_play.h"

#include "core/numbers/math_util.h"
#include "engine/routine/call_after.h"

namespace Tarvo {

void SpriteAnimationRandomPlay::Play() {
    // A direct call also cancels the pending replay, which would otherwise restart the animation
    // midway.
    KillDelayCall();
    if (!anim) return;
    if (disableOnEnd) anim->Show();
    anim->Play();
}

void SpriteAnimationRandomPlay::OnEnd() {
    PlayAfter(MathUtil::RandomRangeFloat(delayRangeMin, delayRangeMax));
}

void SpriteAnimationRandomPlay::KillDelayCall() {
    delayCall_.Stop();
}

void SpriteAnimationRandomPlay::OnCreated() {
    anim->onComplete.Add({this, &SpriteAnimationRandomPlay::OnEnd});
    if (startDelay > 0) {
        PlayAfter(startDelay);
    } else {
        Play();
    }
}

void SpriteAnimationRandomPlay::OnDestroyed() {
    KillDelayCall();
    // The animation can outlive this component, so its list must not keep the callback.
    if (anim) anim->onComplete.Remove({this, &SpriteAnimationRandomPlay::OnEnd});
}

void SpriteAnimationRandomPlay::PlayAfter(float pause) {
    if (disableOnEnd) anim->Hide();
    KillDelayCall();
    delayCall_ = StartRoutine(CallAfter(Seconds(pause), {this, &SpriteAnimationRandomPlay::Play}));
}

}  // namespace Tarvo

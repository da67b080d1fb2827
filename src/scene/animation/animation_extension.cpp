/*
 * Controls clips by writing the time and speed of their states, then playing, stopping or sampling
 * them. Overloads without a name pass the default clip's name on to the named ones.
 */
#include "scene/animation/animation_extension.h"

#include <cmath>

#include "engine/animation/animation.h"

namespace Tarvo {
namespace AnimationExtension {

std::vector<std::string> GetAnimationNames(Ref<Animation> anim) {
    std::vector<std::string> names;
    if (!anim) return names;
    for (const ClipState& state : anim->states()) names.push_back(state.name());
    return names;
}

float GetProgress(Animation& anim) {
    return GetProgress(anim, anim.defaultName());
}

float GetProgress(Animation& anim, std::string_view name) {
    const ClipState* state = anim.RequireState(name);
    // A clip of no length would otherwise be divided by.
    if (!state || state->length() <= 0) return 0;
    const double length = state->length();
    // At length 2, a time of 5 wraps to 1 and gives 0.5. A time of exactly 2 is not wrapped, so a
    // clip that has just finished gives 1 and not 0.
    const double time = state->time > length ? std::fmod(state->time, length) : state->time;
    return std::clamp(float(time / length), 0.0F, 1.0F);
}

void SetSpeed(Ref<Animation> anim, float speed) {
    if (!anim) return;
    for (ClipState& state : anim->states()) state.speed = speed;
}

void SetSpeed(Ref<Animation> anim, std::string_view name, float speed) {
    if (ClipState* state = anim ? anim->FindState(name) : nullptr) state->speed = speed;
}

void Finish(Animation& anim) {
    // Without a default clip the time falls back to 0.
    Stop(anim, anim.clip() ? anim.clip()->length() : 0);
}

void Stop(Animation& anim, float time) {
    Stop(anim, anim.defaultName(), time);
}

void Stop(Animation& anim, std::string_view name, float time) {
    ClipState* state = anim.RequireState(name);
    if (!state) return;
    const bool isDefault = state->clip() == anim.clip();
    if (!isDefault) anim.Play(name);
    anim.Stop();
    state->speed = 1;
    // Set after Stop, so that these values are the last ones written to the state.
    state->time = time;
    if (!isDefault) anim.Sample(state->clip(), time);
    // Sampled last, so the default clip wins wherever both clips move the same thing.
    anim.Sample(anim.clip(), time);
}

void NormalPlay(Animation& anim, float speed) {
    NormalPlay(anim, anim.defaultName(), speed);
}

void NormalPlay(Animation& anim, std::string_view name, float speed) {
    ClipState* state = anim.RequireState(name);
    if (!state) return;
    state->speed = speed;
    state->time = 0;
    anim.Play(name);
}

void ReversePlay(Animation& anim) {
    ReversePlay(anim, anim.defaultName());
}

void ReversePlay(Animation& anim, std::string_view name) {
    ClipState* state = anim.RequireState(name);
    if (!state) return;
    // Running backwards has to begin at the end, as there is nothing before time 0. The state
    // keeps speed -1 afterwards, until NormalPlay, Stop or SetSpeed changes it.
    state->speed = -1;
    state->time = state->length();
    anim.Play(name);
}

}  // namespace AnimationExtension

void AnimationUtil::Play(Animation& anim, std::string_view name) {
    if (!name.empty()) anim.Play(name);
}

}  // namespace Tarvo

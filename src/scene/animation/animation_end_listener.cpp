/*
 * Turns play, cross-fade and resume calls into one Start, run at once or after a delay by
 * StartAfter. Start places an end event on the clip and keeps the callback; the event returns
 * through OnAnimationEvent to OnEnd, which runs the callback and then the end action. Sequences
 * are built on the same path: the callback of each clip takes the next name from a queue.
 */
#include "scene/animation/animation_end_listener.h"

#include "engine/routine/call_after.h"
#include "scene/animation/animation_extension.h"
#include "scene/objects/scene_object_extension.h"

namespace Tarvo {
namespace {

constexpr std::string_view END_EVENT = "OnEnd";

}  // namespace

float AnimationEndListener::duration() const {
    return anim && anim->clip() ? anim->clip()->length() : 0;
}

bool AnimationEndListener::isPlaying() const {
    return anim && object().activeSelf() && anim->isPlaying();
}

void AnimationEndListener::Play(Action onEnd, std::optional<float> speed) {
    Play(defaultName(), std::move(onEnd), speed);
}

void AnimationEndListener::Play(std::string_view name, Action onEnd, std::optional<float> speed) {
    Start(name, {.onEnd = std::move(onEnd), .speed = speed});
}

void AnimationEndListener::Play(float delay, Action onEnd, float speed) {
    Play(delay, defaultName(), std::move(onEnd), speed);
}

void AnimationEndListener::Play(float delay, std::string_view name, Action onEnd, float speed) {
    StartAfter(delay, name, {.onEnd = std::move(onEnd), .speed = speed});
}

void AnimationEndListener::Cross(Action onEnd, std::optional<float> speed) {
    Cross(defaultName(), std::move(onEnd), speed);
}

void AnimationEndListener::Cross(std::string_view name, Action onEnd, std::optional<float> speed) {
    Start(name, {.crossFade = true, .onEnd = std::move(onEnd), .speed = speed});
}

void AnimationEndListener::Cross(float delay, Action onEnd, float speed) {
    Cross(delay, defaultName(), std::move(onEnd), speed);
}

void AnimationEndListener::Cross(float delay, std::string_view name, Action onEnd, float speed) {
    StartAfter(delay, name, {.crossFade = true, .onEnd = std::move(onEnd), .speed = speed});
}

void AnimationEndListener::PlaySequence(const std::vector<std::string>& names, const Action& onEnd,
                                        float speed) {
    PlaySequence(0, names, onEnd, speed);
}

void AnimationEndListener::PlaySequence(float delay, const std::vector<std::string>& names,
                                        const Action& onEnd, float speed) {
    // Names left from an earlier sequence are replaced, not added to.
    sequence_.assign(names.begin(), names.end());
    OnSequenceStep(onEnd, delay, speed);
}

void AnimationEndListener::Resume(float progress, Action onEnd, float speed) {
    Resume(progress, defaultName(), std::move(onEnd), speed);
}

void AnimationEndListener::Resume(float progress, std::string_view name, Action onEnd,
                                  float speed) {
    // Passing the stored isCrossFade_ back in keeps the fade choice of the last start, which Start
    // then stores again.
    Start(name, {isCrossFade_, std::move(onEnd), speed, progress});
}

void AnimationEndListener::Stop(bool forceEnd) {
    // The callback goes before the pose is set, so a forced end does not run it either.
    KillPending();
    if (!anim) return;
    if (forceEnd) {
        AnimationExtension::Finish(*anim);
    } else {
        anim->Stop();
    }
}

void AnimationEndListener::OnEnd() {
    onEnd_.CallOnce();
    // The callback may have destroyed this component, and the code below uses its object.
    if (!alive()) return;
    if (onEndAction == ActionPreset::Destroy) object().Destroy();
    if (onEndAction == ActionPreset::Deactivate) SceneObjectExtension::ToggleActive(*this, false);
}

void AnimationEndListener::OnAnimationEvent(const std::string& eventName,
                                            const AnimationClip& played) {
    // A clip that is fading out reports a name other than the last one started, so its end is
    // ignored here.
    if (eventName == END_EVENT && played.name() == lastPlayedClip_) OnEnd();
}

void AnimationEndListener::OnDestroyed() {
    KillPending();
}

std::string_view AnimationEndListener::defaultName() const {
    return anim ? anim->defaultName() : std::string_view();
}

void AnimationEndListener::Start(std::string_view name, const StartOptions& options) {
    KillDelayCall();
    if (!alive() || !anim) return;
    SceneObjectExtension::ToggleActive(*this, true);
    ClipState* state = anim->RequireState(name);
    // The object is already on and a delayed start cancelled, but lastPlayedClip_ and the events
    // are untouched. In a sequence this callback moves on to the next name, so one unknown clip
    // does not hold up the rest.
    if (!state) return options.onEnd();

    AddEndEventTo(*state, options.onEnd);
    state->SetNormalizedTime(options.progress);
    // Without a given speed the state keeps its own, which may come from an earlier start.
    state->speed = options.speed.value_or(state->speed);
    lastPlayedClip_ = name;
    isCrossFade_ = options.crossFade;
    anim->CrossFade(name, options.crossFade ? Animation::DEFAULT_FADE_SECONDS : 0);
}

void AnimationEndListener::StartAfter(float delay, std::string_view name,
                                      const StartOptions& options) {
    // Written as a negation so that a NaN delay starts at once, like zero or a negative one.
    if (!(delay > 0)) return Start(name, options);
    KillDelayCall();
    // The name is copied into a string, because the view may point to text that is gone once the
    // delay has passed.
    const Action start(this,
                       [this, clipName = std::string(name), options] { Start(clipName, options); });
    delayCall_ = StartRoutine(CallAfter(Seconds(delay), start));
}

// With the names A and B and a delay of 2, the first step takes A and waits 2 seconds; the end of
// A takes B with delay 0; the end of B finds the queue empty and runs onEnd.
void AnimationEndListener::OnSequenceStep(const Action& onEnd, float delay, float speed) {
    if (sequence_.empty()) return onEnd();
    const std::string next = std::move(sequence_.front());
    sequence_.pop_front();
    Play(delay, next, {this, [this, onEnd, speed] { OnSequenceStep(onEnd, 0, speed); }}, speed);
}

void AnimationEndListener::AddEndEventTo(const ClipState& state, const Action& onEnd) {
    // Clearing first keeps repeated starts from piling up end events on the clip.
    state.clip()->RemoveEvents();
    // An onEndAction needs the event even without a callback, since OnEnd carries it out.
    if (!onEnd && onEndAction == ActionPreset::None) return;
    state.clip()->AddEvent(state.length(), std::string(END_EVENT));
    if (onEnd) onEnd_ = onEnd;
}

void AnimationEndListener::KillDelayCall() {
    delayCall_.Stop();
}

void AnimationEndListener::KillSequence() {
    sequence_.clear();
}

// Cancels a waiting start as well as the queue and callback; otherwise a delayed clip could still
// begin after Stop.
void AnimationEndListener::KillPending() {
    KillDelayCall();
    KillSequence();
    if (clip) clip->RemoveEvents();
    onEnd_ = {};
}

namespace AnimationEndListenerExtension {

// The listener must have a player here, while the SetSpeed functions accept a missing one.
float GetProgress(const AnimationEndListener& listener) {
    return AnimationExtension::GetProgress(*listener.anim);
}

float GetProgress(const AnimationEndListener& listener, std::string_view name) {
    return AnimationExtension::GetProgress(*listener.anim, name);
}

void SetSpeed(AnimationEndListener& listener, float speed) {
    if (listener.clip) SetSpeed(listener, listener.clip->name(), speed);
}

void SetSpeed(AnimationEndListener& listener, std::string_view name, float speed) {
    AnimationExtension::SetSpeed(listener.anim, name, speed);
}

}  // namespace AnimationEndListenerExtension
}  // namespace Tarvo

/*
 * Repeats a clip as separate single passes: Begin sets its wrap mode to Once and places an end
 * event, and OnEnd reacts to that event by starting the next pass, mostly after a random pause.
 * The clip's former wrap mode lives in wrapMode_ and decides how it repeats, so OnCreated has to
 * read it before Begin overwrites it. OnDisabled writes it back.
 */
#include "scene/animation/animation_random_play.h"

#include "core/numbers/math_util.h"
#include "engine/routine/call_after.h"

namespace Tarvo {
namespace {

constexpr std::string_view END_EVENT = "OnEnd";

}  // namespace

void AnimationRandomPlay::Play() {
    if (startDelayRangeMin > 0 || startDelayRangeMax > 0) {
        PlayAfterPause(startDelayRangeMin, startDelayRangeMax);
    } else {
        PlayNow();
    }
}

void AnimationRandomPlay::AddEndEvent() {
    KillDelayCall();
    if (const ClipState* watched = state()) PlaceEndEvent(watched->length());
}

void AnimationRandomPlay::RemoveEndEvent() {
    KillDelayCall();
    if (const ClipState* watched = state()) watched->clip()->RemoveEvents();
}

void AnimationRandomPlay::KillDelayCall() {
    delayCall_.Stop();
}

void AnimationRandomPlay::OnEnd() {
    KillDelayCall();
    ClipState* watched = state();
    if (!watched || wrapMode_ == WrapMode::Default) return;
    // From direction 1, the first end turns to -1 and moves the event to 0, and the way back
    // starts at once. The second end turns to 1, moves the event to the clip's length and pauses.
    if (wrapMode_ == WrapMode::PingPong) {
        direction_ = -direction_;
        watched->speed = float(direction_);
        // A pass backwards would hear an event at the end as it begins, and ends at the start.
        PlaceEndEvent(direction_ > 0 ? watched->length() : 0);
    }
    if (direction_ > 0) return PlayAfterPause(delayRangeMin, delayRangeMax);
    // Reached on the way back, which has to start from the clip's end.
    watched->time = watched->length();
    PlayNow();
}

void AnimationRandomPlay::OnAnimationEvent(const std::string& eventName,
                                           const AnimationClip& played) {
    const ClipState* watched = state();
    // Compares the clip itself, not its name, so the same event on another clip is ignored.
    if (eventName == END_EVENT && watched && watched->clip().get() == &played) OnEnd();
}

void AnimationRandomPlay::OnCreated() {
    const ClipState* watched = state();
    // If the clip is not found, wrapMode_ stays Default and OnEnd does not replay.
    if (!watched) return;
    wrapMode_ = watched->wrapMode == WrapMode::ClampForever ? WrapMode::Once : watched->wrapMode;
}

void AnimationRandomPlay::OnDisabled() {
    RemoveEndEvent();
    if (ClipState* watched = state()) watched->wrapMode = wrapMode_;
}

ClipState* AnimationRandomPlay::state() const {
    if (!anim) return nullptr;
    return anim->FindState(clip ? clip->name() : anim->defaultName());
}

// Runs on enabling and again before the first frame. The second run replaces the event and cancels
// a waiting start, so neither is doubled.
void AnimationRandomPlay::Begin() {
    AddEndEvent();
    if (ClipState* watched = state()) watched->wrapMode = WrapMode::Once;
    if (autoStart) Play();
}

void AnimationRandomPlay::PlaceEndEvent(float time) const {
    // Callers have checked that state() is not null.
    const ClipPtr& watched = state()->clip();
    watched->RemoveEvents();
    watched->AddEvent(time, std::string(END_EVENT));
}

void AnimationRandomPlay::PlayNow() {
    if (anim) anim->Play();
}

void AnimationRandomPlay::PlayAfterPause(float least, float greatest) {
    KillDelayCall();
    const float pause = MathUtil::RandomRangeFloat(least, greatest);
    delayCall_ = StartRoutine(CallAfter(Seconds(pause), {this, &AnimationRandomPlay::PlayNow}));
}

}  // namespace Tarvo

/*
 * Starts the items' players, at once or through a delayed routine, and attaches the callback to
 * the item that finishes last. delays_ holds the waiting starts and events_ the callback for each
 * watched clip. When a clip's event arrives, its entry is looked up, removed and then run. Play
 * begins with Stop, so nothing of an earlier run is left on the items.
 */
#include "scene/animation/animation_sequence.h"

#include "engine/routine/call_after.h"
#include "scene/objects/scene_object_extension.h"

namespace Tarvo {
namespace {

constexpr std::string_view END_EVENT = "OnAnimationEvent";

void ShowAndPlay(Animation& anim) {
    SceneObjectExtension::ToggleActive(anim, true);
    anim.Play();
}

}  // namespace

float AnimationSequence::duration() const {
    float longest = 0;
    // An item with delay 0 and length 3 lasts 3, one with delay 1 and length 2.5 lasts 3.5, so the
    // second one decides.
    for (const SequenceItem& item : items) longest = std::max(longest, item.duration());
    return longest;
}

bool AnimationSequence::isPlaying() const {
    return std::ranges::any_of(
        items, [](const SequenceItem& item) { return item.anim && item.anim->isPlaying(); });
}

void AnimationSequence::Play(Action onEnd) {
    Stop();
    const float longest = duration();
    for (const SequenceItem& item : items) {
        if (!item.anim || !item.anim->clip()) continue;
        // The exact comparison works because longest is one of these same sums. The exchange
        // empties onEnd, so a later item of equal duration passes an empty callback, which
        // AddEvent ignores.
        if (item.duration() == longest) AddEvent(item.anim->clip(), std::exchange(onEnd, {}));
        if (item.delay > 0) {
            AddDelayPlay(*item.anim, item.delay);
        } else {
            ShowAndPlay(*item.anim);
        }
    }
}

void AnimationSequence::Stop() {
    for (const SequenceItem& item : items) {
        if (!item.anim) continue;
        RemoveDelayPlay(*item.anim);
        // Drops the callback without running it.
        RemoveEvent(item.anim->clip());
        item.anim->Stop();
    }
}

void AnimationSequence::AddDelayPlay(Animation& anim, float delay) {
    // Keeps one waiting start for each player, the newest.
    RemoveDelayPlay(anim);
    const Action play(&anim, [&anim] { ShowAndPlay(anim); });
    delays_.push_back({anim, StartRoutine(CallAfter(Seconds(delay), play))});
}

void AnimationSequence::RemoveDelayPlay(const Animation& anim) {
    const auto found = std::ranges::find(delays_, Ref<const Animation>(anim), &DelayedPlay::anim);
    if (found == delays_.end()) return;
    found->task.Stop();
    delays_.erase(found);
}

void AnimationSequence::AddEvent(const ClipPtr& clip, Action onEvent) {
    if (!clip || !onEvent) return;
    // One entry for each clip, so that the lookup by clip finds the newest callback.
    std::erase_if(events_, [&](const EndEvent& event) { return event.clip == clip; });
    events_.push_back({clip, std::move(onEvent)});
    clip->AddEvent(clip->length(), std::string(END_EVENT));
}

void AnimationSequence::RemoveEvent(const ClipPtr& clip) {
    if (!clip) return;
    clip->RemoveEvents();
    std::erase_if(events_, [&](const EndEvent& event) { return event.clip == clip; });
}

void AnimationSequence::OnAnimationEvent(const ClipPtr& clip) {
    const auto found = std::ranges::find(events_, clip, &EndEvent::clip);
    if (found == events_.end()) return;
    // Removed first, so that a callback which plays the sequence again keeps its new event.
    const Action callback = found->callback;
    // The callback is a copy, since this erases the entry that found points to.
    RemoveEvent(clip);
    callback();
}

void AnimationSequence::OnAnimationEvent(const std::string& eventName,
                                         const AnimationClip& played) {
    if (eventName != END_EVENT) return;
    const auto found =
        std::ranges::find(events_, &played, [](const EndEvent& event) { return event.clip.get(); });
    // The clip pointer is copied, because a reference into events_ would not survive the erasing
    // in RemoveEvent.
    if (found != events_.end()) OnAnimationEvent(ClipPtr(found->clip));
}

void AnimationSequence::OnBeforeFirstFrame() {
    if (autoPlay) Play();
}

}  // namespace Tarvo

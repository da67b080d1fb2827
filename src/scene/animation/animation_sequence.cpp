#include "scene/animation/animation_sequence.h"

#include "engine/routine/call_after.h"
#include "scene/objects/scene_object_extension.h"

namespace Tarvo {
namespace {

void ShowAndPlay(Animation& anim) {
    SceneObjectExtension::ToggleActive(anim, true);
    anim.Play();
}

}  // namespace

float AnimationSequence::duration() const {
    float longest = 0;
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
        if (item.duration() == longest) {
            WatchEnd(*item.anim, item.anim->clip(), std::exchange(onEnd, {}));
        }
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
        RemoveEvent(item.anim->clip());
        item.anim->Stop();
    }
}

void AnimationSequence::AddDelayPlay(Animation& anim, float delay) {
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
    for (const SequenceItem& item : items) {
        if (clip && item.anim && item.anim->FindState(clip->name())) {
            return WatchEnd(*item.anim, clip, std::move(onEvent));
        }
    }
}

void AnimationSequence::RemoveEvent(const ClipPtr& clip) {
    const auto found = std::ranges::find(events_, clip, &EndEvent::clip);
    if (found == events_.end()) return;
    if (found->anim) found->anim->FindState(clip->name())->endMarker = {};
    events_.erase(found);
}

void AnimationSequence::OnAnimationEvent(const ClipPtr& clip) {
    const auto found = std::ranges::find(events_, clip, &EndEvent::clip);
    if (found == events_.end()) return;
    // Removed first, so that a callback which plays the sequence again keeps its new event.
    const Action callback = found->callback;
    RemoveEvent(clip);
    callback();
}

void AnimationSequence::OnBeforeFirstFrame() {
    if (autoPlay) Play();
}

void AnimationSequence::WatchEnd(Animation& anim, const ClipPtr& clip, Action onEvent) {
    if (!onEvent) return;
    RemoveEvent(clip);
    events_.push_back({clip, anim, std::move(onEvent)});
    anim.FindState(clip->name())->endMarker = {this, [this, clip] { OnAnimationEvent(clip); }};
}

}  // namespace Tarvo

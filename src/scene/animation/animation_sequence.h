#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation.h"

namespace Tarvo {

enum class AnimationSequenceEventType { Start, AtTime, Interval, Finish };
enum class AnimationSequenceEventAction { Handle, Sound };

/// One player of an `AnimationSequence`. The sequence carries the event settings for its owner and
/// does not act on them.
struct SequenceItem {
    Ref<Animation> anim;
    float delay = 0;
    AnimationSequenceEventType eventType = AnimationSequenceEventType::Start;
    AnimationSequenceEventAction eventAction = AnimationSequenceEventAction::Handle;
    std::string eventName{};
    std::string eventSound{};
    float eventInterval = 0;
    float eventAtTime = 0;

    /// The delay plus the length of the default clip.
    float duration() const { return delay + (anim && anim->clip() ? anim->clip()->length() : 0); }
};

/// Starts the default clips of several players together, each after its own delay. It hears the
/// end of the longest item through an event that it places on that item's clip, and so only when
/// it sits on that item's object.
class AnimationSequence final : public Component, public IAnimationEvents {
public:
    bool autoPlay = true;
    std::vector<SequenceItem> items;

    /// That of the longest item.
    float duration() const;
    bool isPlaying() const;

    /// `onEnd` runs once, when the first of the longest items ends.
    void Play(Action onEnd = {});
    void Stop();

    void AddDelayPlay(Animation& anim, float delay);
    void RemoveDelayPlay(const Animation& anim);

    /// Runs `onEvent` once, when a playback of `clip` on this object ends, in place of an earlier
    /// callback for that clip; the clip's other events stay. Without a callback it places nothing.
    void AddEvent(const ClipPtr& clip, Action onEvent = {});
    /// Removes all of the clip's events.
    void RemoveEvent(const ClipPtr& clip);
    void OnAnimationEvent(const ClipPtr& clip);
    void OnAnimationEvent(const std::string& eventName, const AnimationClip& played) override;

protected:
    void OnBeforeFirstFrame() override;

private:
    struct DelayedPlay {
        Ref<const Animation> anim;
        RoutineHandle task;
    };

    struct EndEvent {
        ClipPtr clip;
        Action callback;
    };

    std::vector<DelayedPlay> delays_;
    std::vector<EndEvent> events_;
};

}  // namespace Tarvo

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

/// Starts the default clips of several players together, each after its own delay.
class AnimationSequence final : public Component {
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

    /// Runs `onEvent` once, when an item's playback of `clip` ends.
    void AddEvent(const ClipPtr& clip, Action onEvent = {});
    void RemoveEvent(const ClipPtr& clip);
    void OnAnimationEvent(const ClipPtr& clip);

protected:
    void OnBeforeFirstFrame() override;

private:
    struct DelayedPlay {
        Ref<const Animation> anim;
        RoutineHandle task;
    };

    struct EndEvent {
        ClipPtr clip;
        Ref<Animation> anim;
        Action callback;
    };

    void WatchEnd(Animation& anim, const ClipPtr& clip, Action onEvent);

    std::vector<DelayedPlay> delays_;
    std::vector<EndEvent> events_;
};

}  // namespace Tarvo

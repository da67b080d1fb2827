#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation.h"

namespace Tarvo {

/// Plays the clips of an `Animation` on its own object from their start and tells when they have
/// ended.
///
/// Every start switches the object on and cancels a delayed one. Without a name it means the
/// default clip, and without a speed the clip keeps the one it had. A start without a callback
/// leaves an earlier one pending. A clip that `anim` does not hold logs an error and counts as
/// ended at once, so that nobody waits for it for ever.
///
/// The end is an "OnEnd" event at the clip's length, which each start places anew on the clip, or
/// only removes when there is neither a callback nor an `onEndAction`. Like all of a clip's
/// events it is the clip's, so each start changes it for every object that plays the clip. Only
/// the clip started last reports its end: one that is fading out does not.
class AnimationEndListener final : public Component, public IAnimationEvents {
public:
    enum class ActionPreset { None, Deactivate, Destroy };

    Ref<Animation> anim;
    /// The clip that `AnimationEndListenerExtension::SetSpeed` means; playing never sets it.
    ClipPtr clip;
    /// What happens to the object after each end, once the callback has run.
    ActionPreset onEndAction = ActionPreset::None;

    Ref<Animation> targetAnimation() const { return anim; }
    const ClipPtr& targetClip() const { return clip; }
    const std::string& lastPlayedClip() const { return lastPlayedClip_; }
    /// The default clip's length at speed 1.
    float duration() const;
    bool isPlaying() const;

    void Play(Action onEnd = {}, std::optional<float> speed = {});
    void Play(std::string_view name, Action onEnd = {}, std::optional<float> speed = {});
    /// Until `delay` seconds of scaled time have passed, nothing changes.
    void Play(float delay, Action onEnd = {}, float speed = 1);
    void Play(float delay, std::string_view name, Action onEnd = {}, float speed = 1);

    /// As `Play`, while the clips that are playing fade out.
    void Cross(Action onEnd = {}, std::optional<float> speed = {});
    void Cross(std::string_view name, Action onEnd = {}, std::optional<float> speed = {});
    void Cross(float delay, Action onEnd = {}, float speed = 1);
    void Cross(float delay, std::string_view name, Action onEnd = {}, float speed = 1);

    /// Plays the clips one after the other. With no names, `onEnd` runs inside the call.
    void PlaySequence(const std::vector<std::string>& names, const Action& onEnd = {},
                      float speed = 1);
    void PlaySequence(float delay, const std::vector<std::string>& names, const Action& onEnd = {},
                      float speed = 1);

    /// Starts at `progress`, from 0 to 1, cross-faded if the last start was.
    void Resume(float progress, Action onEnd = {}, float speed = 1);
    void Resume(float progress, std::string_view name, Action onEnd = {}, float speed = 1);

    /// Drops everything pending and stops; with `forceEnd`, in the default clip's last pose.
    void Stop(bool forceEnd = false);

    /// Runs the pending callback once, then `onEndAction`.
    void OnEnd();
    void OnAnimationEvent(const std::string& eventName, const AnimationClip& played) override;

protected:
    void OnDestroyed() override;

private:
    /// Everything about a start but its clip.
    struct StartOptions {
        bool crossFade = false;
        Action onEnd;
        std::optional<float> speed;
        float progress = 0;
    };

    std::string_view defaultName() const;
    void Start(std::string_view name, const StartOptions& options);
    void StartAfter(float delay, std::string_view name, const StartOptions& options);
    void OnSequenceStep(const Action& onEnd, float delay, float speed);
    void AddEndEventTo(const ClipState& state, const Action& onEnd);
    void KillDelayCall();
    void KillSequence();
    void KillPending();

    std::string lastPlayedClip_;
    Action onEnd_;
    bool isCrossFade_ = false;
    RoutineHandle delayCall_;
    std::deque<std::string> sequence_;
};

/// Progress and speed of a listener's clips.
namespace AnimationEndListenerExtension {

/// Of the default clip.
float GetProgress(const AnimationEndListener& listener);
float GetProgress(const AnimationEndListener& listener, std::string_view name);

/// Of the listener's `clip`, not of the default one.
void SetSpeed(AnimationEndListener& listener, float speed);
void SetSpeed(AnimationEndListener& listener, std::string_view name, float speed);

}  // namespace AnimationEndListenerExtension
}  // namespace Tarvo

#pragma once

#include <deque>
#include <string_view>

#include "engine/animation/poser.h"
#include "engine/scene/component.h"

namespace Tarvo {

/// One player's playback of one clip.
class ClipState {
public:
    explicit ClipState(ClipPtr clip) : wrapMode(clip->wrapMode()), clip_(std::move(clip)) {}

    /// Seconds of playback: beyond the length while looping, and 0 again once stopped.
    double time = 0;
    /// Negative plays backwards.
    float speed = 1;
    /// The clip's own at first.
    WrapMode wrapMode;

    const ClipPtr& clip() const { return clip_; }
    const std::string& name() const { return clip_->name(); }
    float length() const { return clip_->length(); }
    bool isPlaying() const { return isPlaying_; }

    /// `time` in passes.
    float normalizedTime() const { return length() > 0 ? float(time / length()) : 0; }
    void SetNormalizedTime(float passes) { time = double(passes) * length(); }

private:
    friend class Animation;

    void Stop();

    ClipPtr clip_;
    bool isPlaying_ = false;
    float weight_ = 0;
    /// The weight's change per second during a cross-fade.
    float fadeRate_ = 0;
    /// The stretch that this frame played, until its events and its marker have been delivered.
    std::optional<std::pair<double, double>> unreported_;
};

/// Plays clips on its object and those below it, on scaled time. A clip that ends leaves its last
/// pose; what the next clip does not drive goes back to how it was before. While the object is
/// inactive, playback waits.
class Animation final : public Component {
public:
    static constexpr float DEFAULT_FADE_SECONDS = 0.3F;

    /// Restarts the default clip whenever the object becomes active, unless another one is playing.
    bool playAutomatically = false;

    /// The first clip becomes the default one. A clip replaces an earlier one of its name.
    Animation& AddClip(ClipPtr clip);
    Animation& AddClip(AnimationClip clip);

    /// The default clip, or null.
    const ClipPtr& clip() const { return default_; }

    std::deque<ClipState>& states() { return states_; }
    const std::deque<ClipState>& states() const { return states_; }

    /// Null when no clip has that name.
    ClipState* FindState(std::string_view clipName);
    /// As above, and logs an error then.
    ClipState* RequireState(std::string_view clipName);
    /// The default clip's name; empty without one.
    std::string_view defaultName() const {
        return default_ ? default_->name() : std::string_view();
    }

    bool isPlaying() const;
    bool IsPlaying(std::string_view clipName) const;

    /// Plays the clip on from its state's time, shows that pose at once and stops all others.
    void Play() { Play(defaultName()); }
    void Play(std::string_view clipName) { CrossFade(clipName, 0); }
    /// As `Play`, while the others fade out over `seconds`.
    void CrossFade(std::string_view clipName, float seconds = DEFAULT_FADE_SECONDS);

    /// Stops and rewinds every clip. The pose stays.
    void Stop();

    /// Shows the pose of the playing clips without advancing them.
    void Sample();
    /// Lays one clip's pose at `time` over the current pose, whether or not it is playing.
    void Sample(const ClipPtr& sampled, float time);

protected:
    void OnEnabled() override;
    void OnAnimate() override;

private:
    void Advance(ClipState& state, float seconds);
    void Report(ClipState& state);

    ClipPtr default_;
    std::deque<ClipState> states_;
    Poser poser_;
};

}  // namespace Tarvo

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/tween/curve.h"

namespace Tarvo {

/// What happens when playback reaches a clip's end. `Default` plays like `Once`; `ClampForever`
/// holds the last pose and counts as playing.
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

/// One number of an object that a clip can drive.
enum class Channel { X, Y, ScaleX, ScaleY, Rotation, Red, Green, Blue, Alpha, Active };

/// Keyed motion of an object and its descendants. A track names its object by the path of child
/// names from the player's object; the empty path is that object itself. Values are local, times
/// are seconds, and a key's ease shapes the way to that key.
///
///     AnimationClip("hop", WrapMode::Loop)
///         .MoveY("body", {{0, 0}, {0.2F, 0.3F, Ease::OutQuad}, {0.4F, 0, Ease::InQuad}})
///         .Stretch("body", {{0, {1.1F, 0.9F}}, {0.1F, {1, 1}}})
class AnimationClip {
public:
    struct Track {
        std::string path;
        Channel channel = Channel::X;
        Curve<float> curve;
    };

    struct TimedEvent {
        float time = 0;
        std::string name;
    };

    explicit AnimationClip(std::string name, WrapMode wrapMode = WrapMode::Once);

    const std::string& name() const { return name_; }
    WrapMode wrapMode() const { return wrapMode_; }
    /// The time of the last key or event, or what `LastUntil` asked for.
    float length() const { return length_; }
    const std::vector<Track>& tracks() const { return tracks_; }
    const std::vector<TimedEvent>& events() const { return events_; }

    AnimationClip& Move(const std::string& path, const Curve<Vec2>& position);
    AnimationClip& MoveX(const std::string& path, Curve<float> x);
    AnimationClip& MoveY(const std::string& path, Curve<float> y);
    /// Width and height alike.
    AnimationClip& Scale(const std::string& path, const Curve<float>& scale);
    AnimationClip& Stretch(const std::string& path, const Curve<Vec2>& scale);
    /// Counterclockwise, about z.
    AnimationClip& Rotate(const std::string& path, Curve<float> degrees);
    /// `Fade` and `Tint` drive the object's `ObjectColor`; `Tint` leaves its alpha alone.
    AnimationClip& Fade(const std::string& path, Curve<float> alpha);
    AnimationClip& Tint(const std::string& path, const Curve<Color>& color);
    /// Switches the object on or off at each key's time.
    AnimationClip& Activate(const std::string& path, std::initializer_list<CurveKey<bool>> keys);

    /// Tells the `IAnimationEvents` on the player's object when playback passes `time`.
    AnimationClip& Event(float time, std::string eventName);

    /// The events belong to the clip, so every player of it shares them, and these two change
    /// them for all while they play. Adding one does not lengthen the clip.
    void AddEvent(float time, std::string eventName) const;
    void RemoveEvents() const { events_.clear(); }

    /// Makes the clip at least that long.
    AnimationClip& LastUntil(float time);

private:
    AnimationClip& AddTrack(const std::string& path, Channel channel, Curve<float> curve);

    std::string name_;
    WrapMode wrapMode_;
    float length_ = 0;
    std::vector<Track> tracks_;
    mutable std::vector<TimedEvent> events_;
};

/// A finished clip keeps its curves, so any number of players can share it, and its events with it.
using ClipPtr = std::shared_ptr<const AnimationClip>;

/// For components that want the timed events of the clips that their object plays.
class IAnimationEvents {
public:
    virtual void OnAnimationEvent(const std::string& eventName, const AnimationClip& clip) = 0;

protected:
    ~IAnimationEvents() = default;
};

}  // namespace Tarvo

/*
 * Builds clips as lists of single-number tracks plus a time-ordered list of events. The public
 * methods split vectors and colours into one curve per channel and pass them to AddTrack, which
 * also extends the clip's length. They return the clip itself, so calls can be chained.
 */
#include "engine/animation/animation_clip.h"

namespace Tarvo {
namespace {

template <class T>
Curve<float> Pick(const Curve<T>& curve, float T::*member) {
    Curve<float> picked;
    // Each picked curve keeps the times and eases of the source: a position key of (1, 2) at 0.2
    // gives X a key of 1 and Y a key of 2, both at 0.2.
    for (const CurveKey<T>& key : curve.keys()) picked.Add({key.time, key.value.*member, key.ease});
    return picked;
}

}  // namespace

AnimationClip::AnimationClip(std::string name, WrapMode wrapMode)
    : name_(std::move(name)), wrapMode_(wrapMode) {}

AnimationClip& AnimationClip::Move(const std::string& path, const Curve<Vec2>& position) {
    return MoveX(path, Pick(position, &Vec2::x)).MoveY(path, Pick(position, &Vec2::y));
}

AnimationClip& AnimationClip::MoveX(const std::string& path, Curve<float> x) {
    return AddTrack(path, Channel::X, std::move(x));
}

AnimationClip& AnimationClip::MoveY(const std::string& path, Curve<float> y) {
    return AddTrack(path, Channel::Y, std::move(y));
}

AnimationClip& AnimationClip::Scale(const std::string& path, const Curve<float>& scale) {
    return AddTrack(path, Channel::ScaleX, scale).AddTrack(path, Channel::ScaleY, scale);
}

AnimationClip& AnimationClip::Stretch(const std::string& path, const Curve<Vec2>& scale) {
    return AddTrack(path, Channel::ScaleX, Pick(scale, &Vec2::x))
        .AddTrack(path, Channel::ScaleY, Pick(scale, &Vec2::y));
}

AnimationClip& AnimationClip::Rotate(const std::string& path, Curve<float> degrees) {
    return AddTrack(path, Channel::Rotation, std::move(degrees));
}

AnimationClip& AnimationClip::Fade(const std::string& path, Curve<float> alpha) {
    return AddTrack(path, Channel::Alpha, std::move(alpha));
}

AnimationClip& AnimationClip::Tint(const std::string& path, const Curve<Color>& color) {
    return AddTrack(path, Channel::Red, Pick(color, &Color::r))
        .AddTrack(path, Channel::Green, Pick(color, &Color::g))
        .AddTrack(path, Channel::Blue, Pick(color, &Color::b));
}

AnimationClip& AnimationClip::Activate(const std::string& path,
                                       std::initializer_list<CurveKey<bool>> keys) {
    Curve<float> curve;
    // On and off become 1 and 0, and the step ease keeps the values between keys from being
    // blended.
    for (const CurveKey<bool>& key : keys) curve.Add({key.time, float(key.value), Ease::Step});
    return AddTrack(path, Channel::Active, std::move(curve));
}

AnimationClip& AnimationClip::Event(float time, std::string eventName) {
    AddEvent(time, std::move(eventName));
    // AddEvent leaves the length alone, so it is extended here to let playback reach the event.
    return LastUntil(time);
}

void AnimationClip::AddEvent(float time, std::string eventName) const {
    // Inserting after events of an equal time keeps the list sorted and lets simultaneous events
    // stay in the order they were added.
    const auto later = std::ranges::upper_bound(events_, time, {}, &TimedEvent::time);
    events_.insert(later, {time, std::move(eventName)});
}

AnimationClip& AnimationClip::LastUntil(float time) {
    // The length only grows: a track ending at 0.4 and an event at 0.6 give 0.6, in either order.
    length_ = std::max(length_, time);
    return *this;
}

AnimationClip& AnimationClip::AddTrack(const std::string& path, Channel channel,
                                       Curve<float> curve) {
    // An empty curve adds no track and leaves the length as it is.
    if (curve.empty()) return *this;
    // The end time must be read before the curve is moved into the track.
    LastUntil(curve.endTime());
    tracks_.push_back({path, channel, std::move(curve)});
    return *this;
}

}  // namespace Tarvo

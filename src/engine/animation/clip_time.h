#pragma once

#include "engine/animation/animation_clip.h"

namespace Tarvo {

class SceneObject;

/// True for the modes whose playback goes on from pass to pass.
constexpr bool Repeats(WrapMode mode) {
    return mode == WrapMode::Loop || mode == WrapMode::PingPong;
}

/// The place within a clip of that length after `time` seconds of playback.
float PlaceInClip(double time, float length, WrapMode mode);

/// One frame's stretch of playback, in seconds since the clip's start; backwards when `to` is less.
struct ClipStep {
    const AnimationClip& clip;
    WrapMode mode;
    double from;
    double to;

    /// Whether a pass ends within the step: at the clip's end or, backwards, at its start.
    bool EndsPass() const;

    /// Delivers each event that lies in the step, once, to the listeners on `player`.
    void SendEvents(SceneObject& player) const;
};

}  // namespace Tarvo

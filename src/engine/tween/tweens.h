#pragma once

#include "engine/math/vector.h"
#include "engine/tween/tween.h"

namespace Tarvo {

class Transform;

/// How a position shake looks. It always fades out.
struct ShakeSettings {
    /// The largest offset along each axis.
    Vec3 strength{1};
    /// Swings per second.
    int vibrato = 10;
    /// The degrees by which a swing may miss the direction opposite to the last one.
    float randomness = 90;
    /// Whether positions are rounded to whole units.
    bool snapping = false;
};

/// The tween engine. A tween starts with the next step, on scaled time, from the value that its
/// target has when its delay is over. Tweens are stepped in the order of their creation.
namespace Tweens {

Tween Move(Transform& target, Vec3 worldPosition, float duration);
Tween MoveY(Transform& target, float worldY, float duration);
Tween LocalMove(Transform& target, Vec3 position, float duration);
/// Leaves z alone.
Tween LocalMove(Transform& target, Vec2 position, float duration);
Tween LocalMoveX(Transform& target, float x, float duration);
Tween LocalMoveY(Transform& target, float y, float duration);
Tween Scale(Transform& target, Vec3 localScale, float duration);
Tween Scale(Transform& target, float localScale, float duration);

/// Shakes the local position and ends where it began.
Tween Shake(Transform& target, float duration, const ShakeSettings& settings);

/// Hands the eased value to `apply` at every step.
Tween Float(float from, float to, float duration, Callback<float> apply);

/// Runs on scaled time, like every tween, unless told to `IgnoreTimeScale`.
Tween DelayedCall(float delay, Action call);

/// An empty sequence that dies with `target`.
Timeline Sequence(const Object& target);

/// Holds the tweens that exist now; those made later run.
void PauseAll();
/// Lifts `PauseAll`. A tween that was paused on its own stays paused.
void ResumeAll();
/// Without any callback.
void KillAll();

/// Advances every tween by the frame's time. For the frame loop.
void Step();

}  // namespace Tweens
}  // namespace Tarvo

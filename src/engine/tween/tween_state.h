#pragma once

#include <cstdint>

#include "engine/base/callback.h"
#include "engine/tween/tweens.h"

namespace Tarvo {

/// What a `Tween` handle points at. Internal to the tween engine.
struct TweenState {
    /// The part of a transform that a tween writes.
    enum class Property { None, Position, LocalPosition, LocalScale, Shake };

    /// Whether showing a tween also runs its callbacks.
    enum class Notify { No, Yes };

    bool isLive() const {
        return !isOver && (target == LifeId{} || target.alive()) &&
               (property == Property::None || transform);
    }
    float totalTime() const { return delay + duration; }

    /// Shows the tween at `time` since its start, and completes it when that is its end.
    void Show(float time, Notify notify);

    /// Makes `part` a part of this sequence, starting at `time`.
    void Adopt(TweenState& part, float time);

    /// Ends the tween and its parts without callbacks.
    void End();

    std::uint32_t generation = 0;
    LifeId target;
    bool hasStarted = false;
    bool isOver = false;
    bool isPaused = false;
    /// Paused together with all others.
    bool isHeld = false;
    bool ignoresTimeScale = false;

    double elapsed = 0;
    float delay = 0;
    float duration = 0;
    Ease ease = Ease::Linear;
    Action onUpdate;
    Action onComplete;

    Property property = Property::None;
    Ref<Transform> transform;
    glm::bvec3 axes{true};
    Vec3 from{0};
    Vec3 to{0};
    Callback<float> apply;
    ShakeSettings shake;
    std::uint32_t shakeSeed = 0;

    /// A sequence chains its parts in the order of their start times.
    TweenState* firstPart = nullptr;
    float lastPartStart = 0;
    bool isPart = false;
    TweenState* nextPart = nullptr;
    float startInSequence = 0;
};

}  // namespace Tarvo

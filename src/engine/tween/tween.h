#pragma once

#include <cstdint>

#include "engine/base/callback.h"
#include "engine/tween/ease.h"

namespace Tarvo {

struct TweenState;

/// A handle to one motion of the tween engine, made by the functions in `tweens.h`. Dropping it
/// does not stop the motion. Once the motion has completed, was killed or has lost its target, the
/// handle reads as empty and every operation on it does nothing.
///
///     tweenMove_ = Tweens::LocalMoveY(transform(), y, 0.3F)
///                      .SetEase(Ease::InQuad)
///                      .OnComplete({this, &Unit::OnLanded});
class Tween {
public:
    Tween() = default;

    explicit operator bool() const { return state() != nullptr; }
    bool isPlaying() const;

    /// The seconds that the tween has run, and that it takes; both include its delay.
    float elapsed() const;
    float duration() const;

    /// Linear unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// The tween ends, without completing, when `target` is destroyed.
    Tween SetTarget(const Object& target) const;
    Tween IgnoreTimeScale() const;

    /// Runs after every step in which the tween is under way, the last one included.
    Tween OnUpdate(Action callback) const;
    Tween OnComplete(Action callback) const;

    void Pause() const;
    /// Lifts the tween's own pause and that of `Tweens::PauseAll`.
    void Resume() const;

    /// Stops where it stands, without any callback.
    void Kill() const;

    /// Shows the state `seconds` later. Callbacks that fall due run with the next step.
    void JumpAhead(float seconds) const;

protected:
    TweenState* state() const;

private:
    friend class Timeline;
    friend class TweenPool;

    explicit Tween(TweenState& state);

    TweenState* state_ = nullptr;
    std::uint32_t generation_ = 0;
};

/// A sequence: a tween that runs other tweens, each from its own start time. They have to be
/// added before their first step, and from then on they pause and die with the sequence.
class Timeline : public Tween {
public:
    Timeline() = default;
    explicit Timeline(Tween empty) : Tween(empty) {}

    /// Starts `part` when everything added so far has ended.
    Timeline Append(Tween part) const;
    /// Starts `part` together with the one added last.
    Timeline Join(Tween part) const;
    Timeline Insert(float time, Tween part) const;
};

}  // namespace Tarvo

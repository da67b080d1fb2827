/*
 * Implements the handles through which callers steer a motion. Copies of a handle share one
 * TweenState, so a setter changes the motion for all of them and returns a copy for chaining.
 * Operations check the handle first, and an empty one changes nothing, except that a part added to
 * an empty Timeline is killed.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/tween/tween_state.h"

namespace Tarvo {

Tween::Tween(TweenState& state) : state_(&state), generation_(state.generation) {}

// The generation is compared with the one noted when the handle was made, so an old handle does
// not act on a state that has since moved on to another generation.
TweenState* Tween::state() const {
    return state_ && state_->generation == generation_ && state_->isLive() ? state_ : nullptr;
}

bool Tween::isPlaying() const {
    return *this && !state_->isPaused && !state_->isHeld;
}

// Capped because JumpAhead can push the state's time beyond its total.
float Tween::elapsed() const {
    return *this ? std::min(float(state_->elapsed), state_->totalTime()) : 0;
}

float Tween::duration() const {
    return *this ? state_->totalTime() : 0;
}

Tween Tween::SetEase(Ease ease) const {
    if (*this) state_->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (*this) state_->delay = std::max(0.0F, seconds);
    return *this;
}

Tween Tween::SetTarget(const Object& target) const {
    if (*this) state_->target = target.lifeId();
    return *this;
}

Tween Tween::IgnoreTimeScale() const {
    if (*this) state_->ignoresTimeScale = true;
    return *this;
}

Tween Tween::OnUpdate(Action callback) const {
    if (*this) state_->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Action callback) const {
    if (*this) state_->onComplete = std::move(callback);
    return *this;
}

void Tween::Pause() const {
    if (*this) state_->isPaused = true;
}

void Tween::Resume() const {
    if (*this) state_->isPaused = state_->isHeld = false;
}

void Tween::Kill() const {
    if (*this) state_->End();
}

void Tween::JumpAhead(float seconds) const {
    // The negated test turns away zero, negative steps and values that are not numbers.
    if (!*this || !(seconds > 0)) return;
    state_->elapsed += seconds;
    state_->Show(float(state_->elapsed), TweenState::Notify::No);
}

Timeline Timeline::Append(Tween part) const {
    return Insert(*this ? state_->duration : 0, part);
}

Timeline Timeline::Join(Tween part) const {
    // The start of the last part is read before Insert adds the new one.
    return Insert(*this ? state_->lastPartStart : 0, part);
}

Timeline Timeline::Insert(float time, Tween part) const {
    // A part that already belongs to a sequence stays there, and a sequence cannot contain itself.
    if (!part || part.state_->isPart || part.state_ == state_) return *this;
    if (*this) {
        state_->Adopt(*part.state_, std::max(0.0F, time));
    } else {
        // With no sequence to run it, the part would otherwise go on as a motion of its own.
        part.Kill();
    }
    return *this;
}

}  // namespace Tarvo

/*
 * Makes tweens and advances them once a step. The functions in Tweens take a state from the shared
 * pool, fill it in and return a handle; Step first sweeps out finished states, then adds the
 * frame's time to the others and shows them. Ending a tween only marks it, and its state stays in
 * place until the next sweep, so callbacks can end or start tweens while the list is being walked.
 * A sequence's parts leave the list and are shown and recycled through the sequence.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/engine.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_state.h"

namespace Tarvo {

/// Owns every tween of the engine. A state is reused only between steps, so callbacks may kill and
/// make tweens freely.
class TweenPool {
public:
    static TweenPool& instance() { return EngineState<TweenPool>(); }

    static Tween HandleOf(TweenState& state) { return Tween(state); }

    const std::vector<TweenState*>& running() const { return running_; }

    TweenState& Start(float duration) {
        // A deque does not move its elements when it grows at the end, so pointers to states stay
        // valid.
        if (free_.empty()) free_.push_back(&storage_.emplace_back());
        TweenState& state = *running_.emplace_back(free_.back());
        free_.pop_back();
        // The order of the arguments matters: a duration that is not a number fails the comparison
        // and becomes 0, as a negative one does.
        state.duration = std::max(0.0F, duration);
        return state;
    }

    void Step() {
        Sweep();
        // Tweens that the callbacks make are appended, and wait for the next step.
        // NOLINTNEXTLINE(modernize-loop-convert)
        for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
            TweenState& state = *running_[i];
            // The pause flags are looked at only here, so parts go by the clock of their sequence,
            // whatever their own flags say.
            if (state.isPart || state.isPaused || state.isHeld) continue;
            state.elapsed += state.ignoresTimeScale ? Time::unscaledDelta() : Time::delta();
            state.Show(float(state.elapsed), TweenState::Notify::Yes);
        }
    }

private:
    /// Drops the tweens that have ended and those that a sequence has taken over.
    void Sweep() {
        // Parts must go first. A part that has already ended would otherwise be recycled by the
        // next pass and again with its sequence, and so be free twice.
        std::erase_if(running_, [](const TweenState* state) { return state->isPart; });
        std::erase_if(running_, [this](TweenState* state) {
            if (state->isLive()) return false;
            Recycle(*state);
            return true;
        });
    }

    void Recycle(TweenState& state) {
        for (TweenState* part = state.firstPart; part;) {
            // The exchange steps on to the next part before this one is reset, which clears its
            // link.
            Recycle(*std::exchange(part, part->nextPart));
        }
        // The count outlives the reset, one higher, so that successive uses of the same state can
        // be told apart.
        const std::uint32_t generation = state.generation + 1;
        state = {};
        state.generation = generation;
        free_.push_back(&state);
    }

    std::deque<TweenState> storage_;
    std::vector<TweenState*> running_;
    std::vector<TweenState*> free_;
};

namespace Tweens {
namespace {

using Property = TweenState::Property;

TweenState& StartOn(Transform& target, Property property, float duration) {
    TweenState& state = TweenPool::instance().Start(duration);
    state.transform = target;
    state.property = property;
    return state;
}

Tween Towards(Transform& target, Property property, Vec3 to, float duration,
              glm::bvec3 axes = glm::bvec3(true)) {
    TweenState& state = StartOn(target, property, duration);
    // The start stays unset here; it is read from the transform when the tween is first shown.
    state.to = to;
    state.axes = axes;
    return TweenPool::HandleOf(state);
}

}  // namespace

Tween Move(Transform& target, Vec3 worldPosition, float duration) {
    return Towards(target, Property::Position, worldPosition, duration);
}

Tween MoveY(Transform& target, float worldY, float duration) {
    // The height fills all three coordinates, but the mask lets only y through.
    return Towards(target, Property::Position, Vec3(worldY), duration, {false, true, false});
}

Tween LocalMove(Transform& target, Vec3 position, float duration) {
    return Towards(target, Property::LocalPosition, position, duration);
}

Tween LocalMove(Transform& target, Vec2 position, float duration) {
    return Towards(target, Property::LocalPosition, {position, 0}, duration, {true, true, false});
}

Tween LocalMoveX(Transform& target, float x, float duration) {
    return Towards(target, Property::LocalPosition, Vec3(x), duration, {true, false, false});
}

Tween LocalMoveY(Transform& target, float y, float duration) {
    return Towards(target, Property::LocalPosition, Vec3(y), duration, {false, true, false});
}

Tween Scale(Transform& target, Vec3 localScale, float duration) {
    return Towards(target, Property::LocalScale, localScale, duration);
}

Tween Scale(Transform& target, float localScale, float duration) {
    return Scale(target, Vec3(localScale), duration);
}

Tween Shake(Transform& target, float duration, const ShakeSettings& settings) {
    TweenState& state = StartOn(target, Property::Shake, duration);
    state.shake = settings;
    // Drawn once and kept, because every showing replays the same random swings from it.
    state.shakeSeed = Random::Effects().Next();
    return TweenPool::HandleOf(state);
}

Tween Float(float from, float to, float duration, Callback<float> apply) {
    TweenState& state = TweenPool::instance().Start(duration);
    // Only x carries the number. Without a transform, showing the tween goes straight to the
    // callback.
    state.from.x = from;
    state.to.x = to;
    state.apply = std::move(apply);
    return TweenPool::HandleOf(state);
}

Tween DelayedCall(float delay, Action call) {
    // The wait is the tween's duration rather than its delay. With 0 or less the call comes at the
    // next step.
    return TweenPool::HandleOf(TweenPool::instance().Start(delay)).OnComplete(std::move(call));
}

Timeline Sequence(const Object& target) {
    // The length starts at 0 and grows with each adopted part; a sequence still empty at the next
    // step completes there.
    return Timeline(TweenPool::HandleOf(TweenPool::instance().Start(0)).SetTarget(target));
}

void PauseAll() {
    // Kept apart from isPaused, so that lifting it leaves single pauses as they were.
    for (TweenState* state : TweenPool::instance().running()) state->isHeld = true;
}

void ResumeAll() {
    for (TweenState* state : TweenPool::instance().running()) state->isHeld = false;
}

void KillAll() {
    for (TweenState* state : TweenPool::instance().running()) state->End();
}

void Step() {
    TweenPool::instance().Step();
}

}  // namespace Tweens
}  // namespace Tarvo

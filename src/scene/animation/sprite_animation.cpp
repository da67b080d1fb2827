/*
 * Banks scaled time while playing and spends it one frame time at a time, so that one update can
 * pass several frames. The frame time is cached: the setters derive it from `fps` and `speed`, and
 * with `useFrameDuration` a step or a reset takes it from the current frame. A direct write to
 * `fps` or `speed` therefore does not reach it at once.
 */
#include "scene/animation/sprite_animation.h"

#include <algorithm>
#include <limits>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/draw/renderers/sprite_renderer.h"
#include "scene/render/sprite_object.h"

namespace Tarvo {
namespace {

/// Every frame takes some time, or a loop of them would never use up an update's time.
constexpr float LEAST_FRAME_SECONDS = 0.001F;

float FrameTime(float duration, float speed) {
    return speed > 0 ? std::max(duration / speed, LEAST_FRAME_SECONDS)
                     : std::numeric_limits<float>::infinity();
}

float FrameTimeAtRate(int fps, float speed) {
    return FrameTime(1 / float(std::max(fps, 1)), speed);
}

}  // namespace

void SpriteAnimation::SetFramesPerSecond(int value) {
    fps = value;
    frameTime_ = FrameTimeAtRate(fps, speed);
}

void SpriteAnimation::SetAnimationSpeed(float value) {
    speed = value;
    frameTime_ = FrameTimeAtRate(fps, speed);
    TakeFrameDuration();
}

void SpriteAnimation::Play() {
    // The reset also stops, so the playing flag has to be set after it.
    Reset();
    isPlaying_ = true;
}

void SpriteAnimation::Reset() {
    GotoAndStop(0);
    TakeFrameDuration();
}

void SpriteAnimation::GotoAndStop(int frame) {
    // Frame 0 passes even when the list is empty, so that a reset works without frames.
    if (frame != 0 && (frame < 0 || frame >= totalFrames())) {
        return Log::Error("\"{}\" has no frame {}", name(), frame);
    }
    idx_ = std::size_t(frame);
    deltaTime_ = 0;
    isPlaying_ = false;
    ShowFrame();
}

void SpriteAnimation::Dispose() {
    // Looked up first, because the next line drops the reference that leads to it.
    SpriteObject* wrapper = sprTarget ? sprTarget->object().Get<SpriteObject>() : nullptr;
    sprTarget = nullptr;
    onComplete.Clear();
    ready_ = false;
    if (wrapper) {
        wrapper->Dispose();
    } else {
        object().DestroyNow();
    }
}

void SpriteAnimation::OnCreated() {
    // Fills `frameTime_`, which starts at 0 and would let the loop in `OnFrame` run without using
    // up time.
    SetAnimationSpeed(speed);
    if (playOnAwake) Play();
    ready_ = true;
}

void SpriteAnimation::OnFrame() {
    if (!CanAdvance()) return;
    // With a frame time of 0.1, an update of 0.25 seconds takes two steps and leaves 0.05 for the
    // next.
    deltaTime_ += Time::delta();
    // A pass without a loop stops here, however much time the update has left.
    while (CanAdvance() && deltaTime_ > frameTime_) StepFrame();
}

bool SpriteAnimation::CanAdvance() const {
    return alive() && isPlaying_ && hasAnimation() && speed > 0;
}

void SpriteAnimation::StepFrame() {
    deltaTime_ -= frameTime_;
    const bool endsPass = ++idx_ >= frames.size();
    if (endsPass) {
        idx_ = 0;
        // Set before the callbacks run, so that one of them can call `Play` or `Stop` and have the
        // last word.
        isPlaying_ = useLoop;
        onComplete.Execute();
    }
    TakeFrameDuration();
    // After a pass without a loop the last frame stays in view, though the index is back at 0.
    if (isPlaying_) ShowFrame();
}

void SpriteAnimation::ShowFrame() {
    if (hasSprite() && idx_ < frames.size()) sprTarget->sprite = frames[idx_].frame;
}

void SpriteAnimation::TakeFrameDuration() {
    if (useFrameDuration && idx_ < frames.size())
        frameTime_ = FrameTime(frames[idx_].duration, speed);
}

}  // namespace Tarvo

#include "scene/animation/sprite_animation.h"

#include <limits>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/draw/renderers/sprite_renderer.h"
#include "scene/render/sprite_object.h"

namespace Tarvo {
namespace {

/// A loop whose frames take (next to) no time would never use up an update's time.
constexpr int MAX_PASSES_PER_UPDATE = 100;

float FrameTime(float duration, float speed) {
    return speed > 0 ? std::max(duration, 0.0F) / speed : std::numeric_limits<float>::infinity();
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
    Reset();
    isPlaying_ = true;
}

void SpriteAnimation::Reset() {
    GotoAndStop(0);
    TakeFrameDuration();
}

void SpriteAnimation::GotoAndStop(int frame) {
    if (frame != 0 && (frame < 0 || frame >= totalFrames())) {
        return Log::Error("\"{}\" has no frame {}", name(), frame);
    }
    idx_ = std::size_t(frame);
    deltaTime_ = 0;
    isPlaying_ = false;
    ShowFrame();
}

void SpriteAnimation::Dispose() {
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
    SetAnimationSpeed(speed);
    if (playOnAwake) Play();
    ready_ = true;
}

void SpriteAnimation::OnFrame() {
    if (!CanAdvance()) return;
    deltaTime_ += Time::delta();
    for (int steps = MAX_PASSES_PER_UPDATE * totalFrames(); deltaTime_ > frameTime_; --steps) {
        if (steps == 0 || !CanAdvance()) {
            deltaTime_ = 0;
            return;
        }
        StepFrame();
    }
}

bool SpriteAnimation::CanAdvance() const {
    return alive() && isPlaying_ && hasAnimation() && speed > 0;
}

void SpriteAnimation::StepFrame() {
    deltaTime_ -= frameTime_;
    const bool endsPass = ++idx_ >= frames.size();
    if (endsPass) {
        idx_ = 0;
        isPlaying_ = useLoop;
        onComplete.Execute();
    }
    TakeFrameDuration();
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

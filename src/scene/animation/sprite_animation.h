#pragma once

#include <vector>

#include "engine/draw/pictures/sprite.h"
#include "engine/scene/component.h"
#include "engine/widgets/widget_callback.h"

namespace Tarvo {

class SpriteRenderer;

/// One frame of a `SpriteAnimation`.
struct SpriteAnimationInfo {
    SpritePtr frame;
    /// Counts only with `SpriteAnimation::useFrameDuration`.
    float duration = 0;
};

/// Steps a sprite renderer through a list of frames, on scaled time. It takes two frames and a
/// positive `fps` to advance; at a speed of 0 or less it stands still, and a frame lasts at least
/// a thousandth of a second.
class SpriteAnimation final : public Component {
public:
    Ref<SpriteRenderer> sprTarget;
    int fps = 30;
    bool useFrameDuration = false;
    float speed = 1;
    bool useLoop = true;
    bool playOnAwake = true;
    std::vector<SpriteAnimationInfo> frames;
    /// Raised at the end of every pass.
    WidgetCallbackList onComplete;

    int totalFrames() const { return int(frames.size()); }
    bool loop() const { return useLoop; }
    Ref<SpriteRenderer> target() const { return sprTarget; }
    bool ready() const { return ready_; }
    bool isPlaying() const { return isPlaying_; }

    int framesPerSecond() const { return fps; }
    /// Holds for the current frame even with `useFrameDuration`.
    void SetFramesPerSecond(int value);
    float animationSpeed() const { return speed; }
    void SetAnimationSpeed(float value);

    /// From the first frame.
    void Play();
    void Stop() { isPlaying_ = false; }
    void Pause() { Stop(); }
    void Resume() { isPlaying_ = true; }
    /// Stops on the first frame.
    void Reset();
    /// A frame that does not exist logs an error and changes nothing.
    void GotoAndStop(int frame);

    void Show() { object().SetActive(true); }
    void Hide() { object().SetActive(false); }

    /// Destroys the target's object at once if that is a `SpriteObject`, and else its own.
    void Dispose();

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    bool hasSprite() const { return sprTarget && !frames.empty(); }
    bool hasAnimation() const { return fps > 0 && sprTarget && frames.size() > 1; }
    bool CanAdvance() const;
    void StepFrame();
    void ShowFrame();
    void TakeFrameDuration();

    bool ready_ = false;
    bool isPlaying_ = false;
    float frameTime_ = 0;
    double deltaTime_ = 0;
    std::size_t idx_ = 0;
};

}  // namespace Tarvo

#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/widget_callback.h"

namespace Tarvo {

class SpriteWidget;

/// One frame of a flipbook: a sprite's name, and the seconds that it stays.
struct UISpriteFlipbookFrame {
    std::string frame;
    float duration = 0;
};

/// Steps a sprite through a list of frames, in scaled time. Whether it has enough frames to play is
/// settled when it is created.
class UISpriteFlipbook : public Component {
public:
    Ref<SpriteWidget> sprTarget;
    /// Whether the sprite takes each frame's own size.
    bool useSnap = true;
    int fps = 30;
    /// Whether the frames' own durations count rather than `fps`.
    bool useFrameDuration = false;
    float speed = 1;
    bool useLoop = true;
    bool playOnAwake = true;
    std::string framePrefix;
    std::vector<UISpriteFlipbookFrame> frames;
    /// Runs each time the last frame has passed; a handler may restart or stop the flipbook.
    WidgetCallbackList onComplete;

    int totalFrames() const { return static_cast<int>(frames.size()); }
    bool ready() const { return ready_; }
    bool isPlaying() const { return isPlaying_; }

    int framesPerSecond() const { return fps; }
    void SetFramesPerSecond(int framesPerSecond) { fps = framesPerSecond; }
    float animationSpeed() const { return speed; }
    void SetAnimationSpeed(float animationSpeed) { speed = animationSpeed; }
    bool loop() const { return useLoop; }
    void SetLoop(bool loop) { useLoop = loop; }

    /// Another prefix rebuilds the frames and plays them from the first.
    const std::string& namePrefix() const { return framePrefix; }
    void SetNamePrefix(const std::string& prefix);

    /// Both show the first frame and play from there.
    void Reset();
    void Play() { Reset(); }

    void Stop() { isPlaying_ = false; }
    void Pause() { isPlaying_ = false; }
    void Resume() { isPlaying_ = true; }

    /// An index outside the list counts as the nearest frame.
    void GotoAndStop(int frame);

    void Show() { object().SetActive(true); }
    void Hide() { object().SetActive(false); }

    /// Makes the frames those of the atlas's sprites whose names begin with the prefix.
    void RebuildFrames(float defaultDuration);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    float FrameTime() const;
    void ShowFrame(bool snap);

    bool ready_ = false;
    bool isPlaying_ = false;
    bool hasSprite_ = false;
    bool hasAnimation_ = false;
    float deltaTime_ = 0;
    int index_ = 0;
};

}  // namespace Tarvo

#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/widget_callback.h"

namespace Tarvo {

class SpriteWidget;

/// Steps the sprite on its object through the sprites of its atlas that share a name prefix, in
/// unscaled time.
class UISpriteFrameAnimation : public Component {
public:
    /// Read before the first frame and by `RebuildFrames`.
    std::string namePrefix;
    int framesPerSecond = 30;
    bool loop = true;
    /// Whether the sprite takes each frame's own size.
    bool snap = true;
    /// Runs each time the last frame has passed; a handler may restart or stop the animation.
    WidgetCallbackList onComplete;

    bool isPlaying() const { return isPlaying_; }
    int frameIndex() const { return static_cast<int>(index_); }

    void Play() { isPlaying_ = true; }
    void Pause() { isPlaying_ = false; }

    /// Shows the first frame and plays from there.
    void Restart();

    void RebuildFrames();
    void ClearEventHandles() { onComplete.Clear(); }

protected:
    void OnBeforeFirstFrame() override { RebuildFrames(); }
    void OnFrame() override;

private:
    void ShowFrame();

    Ref<SpriteWidget> sprite_;
    std::vector<std::string> frameNames_;
    std::size_t index_ = 0;
    float timer_ = 0;
    bool isPlaying_ = true;
};

}  // namespace Tarvo

/*
 * Plays a list of atlas frames on a sprite widget. While it plays, each update adds the elapsed
 * time and steps through as many frames as that covers, so a slow update catches up. Creation
 * works out whether there is anything to animate, and a new prefix rebuilds the list and goes back
 * to its first frame.
 */
#include "ui/widgets/sprites/ui_sprite_flipbook.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/widgets/sprite_widget.h"
#include "ui/widgets/sprites/sprite_frames.h"

namespace Tarvo {
namespace {

constexpr float REBUILT_FRAME_SECONDS = 0.1f;

/// Every frame takes some time, or a loop of them would never end.
constexpr float LEAST_FRAME_SECONDS = 0.001f;

}  // namespace

void UISpriteFlipbook::SetNamePrefix(const std::string& prefix) {
    if (prefix == framePrefix) return;
    framePrefix = prefix;
    RebuildFrames(REBUILT_FRAME_SECONDS);
    Reset();
}

void UISpriteFlipbook::Reset() {
    deltaTime_ = 0;
    index_ = 0;
    isPlaying_ = true;
    ShowFrame(useSnap);
}

void UISpriteFlipbook::GotoAndStop(int frame) {
    deltaTime_ = 0;
    // With no frames the inner bound is -1 and the outer one still gives 0; `ShowFrame` then does
    // nothing.
    index_ = std::max(std::min(frame, totalFrames() - 1), 0);
    isPlaying_ = false;
    ShowFrame(false);
}

void UISpriteFlipbook::RebuildFrames(float defaultDuration) {
    frames.clear();
    if (!sprTarget) return;
    for (std::string& name : SpriteFrames::NamesWithPrefix(*sprTarget, framePrefix)) {
        frames.push_back({std::move(name), defaultDuration});
    }
}

void UISpriteFlipbook::OnCreated() {
    // Set before `Reset`, because `ShowFrame` depends on it.
    hasSprite_ = sprTarget && !frames.empty();
    hasAnimation_ = hasSprite_ && fps > 0 && frames.size() >= 2;
    if (playOnAwake) Reset();
    isPlaying_ = playOnAwake;
    ready_ = true;
}

void UISpriteFlipbook::OnFrame() {
    if (!hasAnimation_ || !isPlaying_ || speed <= 0 || fps <= 0) return;
    deltaTime_ += Time::delta();
    while (isPlaying_ && !frames.empty() && deltaTime_ > FrameTime()) {
        // Time left over counts towards the next frame: 0.25 seconds with frames of 0.1 make two
        // steps and leave 0.05.
        deltaTime_ -= FrameTime();
        if (++index_ >= totalFrames()) {
            index_ = 0;
            // Set before the callback, so a `Reset` made there keeps playing. Without a loop the
            // last frame stays on show, although the index is back at 0.
            isPlaying_ = useLoop;
            onComplete.Execute();
        }
        if (isPlaying_) ShowFrame(useSnap);
    }
}

float UISpriteFlipbook::FrameTime() const {
    const bool hasOwnTime = useFrameDuration && index_ < totalFrames();
    const float seconds = hasOwnTime ? frames[index_].duration : 1 / float(fps);
    // At 10 fps and a speed of 2, a frame takes 0.1 / 2 = 0.05 seconds.
    return std::max(LEAST_FRAME_SECONDS, seconds / speed);
}

void UISpriteFlipbook::ShowFrame(bool snap) {
    if (hasSprite_ && sprTarget && index_ < totalFrames()) {
        SpriteFrames::Show(*sprTarget, frames[index_].frame, snap);
    }
}

}  // namespace Tarvo

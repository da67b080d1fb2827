/*
 * Adds up unscaled time and steps through the atlas frames found by prefix, so `RebuildFrames`
 * must have run before `OnFrame` or `Restart` can show anything.
 */
#include "ui/widgets/sprites/ui_sprite_frame_animation.h"

#include "engine/base/time.h"
#include "engine/widgets/sprite_widget.h"
#include "ui/widgets/sprites/sprite_frames.h"

namespace Tarvo {

void UISpriteFrameAnimation::Restart() {
    index_ = 0;
    timer_ = 0;
    isPlaying_ = true;
    ShowFrame();
}

void UISpriteFrameAnimation::RebuildFrames() {
    sprite_ = object().Get<SpriteWidget>();
    if (sprite_) frameNames_ = SpriteFrames::NamesWithPrefix(*sprite_, namePrefix);
}

void UISpriteFrameAnimation::OnFrame() {
    if (!isPlaying_ || frameNames_.size() < 2 || framesPerSecond <= 0) return;
    const float frameTime = 1 / float(framesPerSecond);
    timer_ += Time::unscaledDelta();
    while (isPlaying_ && timer_ > frameTime) {
        timer_ -= frameTime;
        if (++index_ >= frameNames_.size()) {
            index_ = 0;
            // Set before the callback, so a handler that restarts or pauses has the last word.
            // Without a loop the index returns to 0 while the last frame stays on the sprite.
            isPlaying_ = loop;
            onComplete.Execute();
        }
        if (isPlaying_) ShowFrame();
    }
}

void UISpriteFrameAnimation::ShowFrame() {
    if (sprite_ && index_ < frameNames_.size()) {
        SpriteFrames::Show(*sprite_, frameNames_[index_], snap);
    }
}

}  // namespace Tarvo

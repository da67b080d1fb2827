/*
 * Decodes a clip picture by picture into one texture, at the pace of unscaled time. ShowNextFrame
 * adds each picture's length to the time left, and OnAnimate takes the frame's time off and
 * fetches pictures while that is negative.
 */
#include "engine/video/video_player.h"

#include "engine/base/time.h"
#include "engine/draw/pictures/texture.h"
#include "engine/host/host.h"
#include "engine/host/video_decoder.h"

namespace Tarvo {
namespace {

/// A machine that cannot keep up plays the clip slower, rather than the game.
constexpr int MAX_PICTURES_PER_FRAME = 2;

}  // namespace

// Defined here because the header only declares VideoClip, which the unique_ptr must know in full
// to destroy.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

bool VideoPlayer::SetFile(const std::filesystem::path& file) {
    Stop();
    // Lets the new clip get its own texture; whoever shares the old one keeps its last picture.
    texture_ = nullptr;
    clip_ = Host::current().video().Open(file);
    if (clip_ && !ShowNextFrame()) clip_ = nullptr;
    return clip_ != nullptr;
}

void VideoPlayer::Stop() {
    isPlaying_ = false;
    // With no time left, the next Play fetches the first picture as soon as time passes.
    untilNextFrame_ = 0;
    if (clip_) clip_->Rewind();
}

void VideoPlayer::OnAnimate() {
    if (!isPlaying_) return;
    untilNextFrame_ -= Time::unscaledDelta();
    for (int shown = 0; isPlaying_ && untilNextFrame_ < 0; ++shown) {
        if (shown == MAX_PICTURES_PER_FRAME) {
            // Drops the backlog. With 0.03-second pictures and 0.09 seconds owed, two pictures
            // leave 0.03 owed, which is forgotten.
            untilNextFrame_ = 0;
        } else if (!ShowNextFrame()) {
            clip_->Rewind();
            // A clip that yields nothing even after rewinding stops playing, instead of being
            // tried again.
            isPlaying_ = ShowNextFrame();
        }
    }
}

bool VideoPlayer::ShowNextFrame() {
    const std::optional<VideoFrame> frame = clip_->NextFrame();
    if (!frame) return false;
    if (texture_) {
        texture_->Write(frame->image);
    } else {
        texture_ = std::make_shared<Texture>(frame->image);
    }
    untilNextFrame_ += frame->seconds;
    return true;
}

}  // namespace Tarvo

#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/draw/pictures/image.h"

namespace Tarvo {

/// One picture of a clip.
struct VideoFrame {
    Image image;
    /// How long it stays on the screen; more than zero.
    float seconds = 0;
};

/// An open clip, read from its start.
class VideoClip {
public:
    virtual ~VideoClip() = default;

    /// None at the end of the clip, which is also where it is damaged.
    virtual std::optional<VideoFrame> NextFrame() = 0;
    virtual void Rewind() = 0;
};

/// The machine's reader of MP4 files.
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;

    /// False on a machine that cannot play any clip.
    virtual bool IsAvailable() = 0;

    /// Null when the file holds no clip that can be played.
    virtual std::unique_ptr<VideoClip> Open(const std::filesystem::path& file) = 0;
};

}  // namespace Tarvo

#pragma once

#include "engine/host/video_decoder.h"

namespace Tarvo {

/// Plays clips through the video module, which is loaded on first use: its codecs would double the
/// time that the game takes to start.
class ModuleVideoDecoder final : public VideoDecoder {
public:
    /// The module's one export. The caller owns the clip.
    using OpenFunction = VideoClip*(const char* file);

    explicit ModuleVideoDecoder(std::filesystem::path module) : module_(std::move(module)) {}

    bool IsAvailable() override;
    std::unique_ptr<VideoClip> Open(const std::filesystem::path& file) override;

private:
    std::filesystem::path module_;
    /// None until the module has been looked for, and null when it is missing.
    std::optional<OpenFunction*> open_;
};

}  // namespace Tarvo

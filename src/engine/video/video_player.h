#pragma once

#include <filesystem>
#include <memory>

#include "engine/scene/component.h"

namespace Tarvo {

class Texture;
class VideoClip;

/// Plays a clip file into a texture, without sound, in a loop and in real time.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    /// Stops, and puts the file's first picture into a new texture. False when it has none.
    bool SetFile(const std::filesystem::path& file);

    /// Null while no file is set.
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    void Play() { isPlaying_ = clip_ != nullptr; }
    /// The next `Play` begins at the start.
    void Stop();
    bool isPlaying() const { return isPlaying_; }

protected:
    void OnAnimate() override;

private:
    bool ShowNextFrame();

    std::unique_ptr<VideoClip> clip_;
    std::shared_ptr<Texture> texture_;
    float untilNextFrame_ = 0;
    bool isPlaying_ = false;
};

}  // namespace Tarvo
